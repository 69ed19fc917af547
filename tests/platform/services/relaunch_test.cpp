// The relaunch service as the pane reaches it, by class name: an action sent through the shared
// system service becomes a request that the process host's handler receives and the effects log
// keeps; without a handler the request is kept and the missing handler logged once.
#include "platform/foundation/Block.h"
#include "platform/foundation/Effects.h"
#include "platform/foundation/NSSet.h"
#include "platform/foundation/NSString.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/services/RelaunchHandler.h"
#include "platform/services/SBSRelaunchAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The pane's request: reason "RestartRenderServer", options 4, target "prefs:root=Lumiqa".
id paneAction()
{
    // The options travel as unsigned long whatever the constant's own type, because a send must
    // name the method's exact signature.
    return send<id(id, unsigned long, id)>(objc_getClass("SBSRelaunchAction"),
        SEL_("actionWithReason:options:targetURL:"), NSStr("RestartRenderServer"),
        SBSRelaunchActionOptionsFadeToBlackTransition, NSURLWithString("prefs:root=Lumiqa"));
}

// Both names are looked up at run time. Leaving out `result` sends null, which the service has to
// accept as no callback.
void sendToService(id actions, id result = nullptr)
{
    id service = send<id()>(objc_getClass("FBSSystemService"), SEL_("sharedService"));
    send<void(id, id)>(service, SEL_("sendActions:withResult:"), actions, result);
}

// Joins the three parts with spaces, so a request without a target ends in a space, as in
// "respring 1 ".
std::string describe(const device::RelaunchRequest& request)
{
    return request.reason + " " + std::to_string(request.options) + " " + request.targetURL;
}

class Relaunch : public ::testing::Test {
protected:
    // The effects, the log and the main run loop belong to the process, so what an earlier test
    // left there would distort the counts below.
    void SetUp() override
    {
        device::clearEffectsForTesting();
        device::clearSystemLogForTesting();
        device::RunLoop::main().resetForTesting();
    }
    void TearDown() override
    {
        // The installed handlers capture locals of the test body by reference. Those are gone by
        // now, so the handler is removed before another send can reach it.
        device::setRelaunchHandler({});
        device::clearEffectsForTesting();
    }

    AutoreleasePool m_pool;
};

TEST_F(Relaunch, AnActionKeepsWhatItWasMadeWith)
{
    id action = paneAction();
    EXPECT_EQ(NSStringView(send<id()>(action, SEL_("reason"))), "RestartRenderServer");
    EXPECT_EQ(send<unsigned long()>(action, SEL_("options")), 4U);
    EXPECT_EQ(
        NSStringView(send<id()>(send<id()>(action, SEL_("targetURL")), SEL_("absoluteString"))), "prefs:root=Lumiqa");
    // Two separate sends must return the same object, not merely an equal one.
    EXPECT_EQ(send<id()>(objc_getClass("FBSSystemService"), SEL_("sharedService")),
        send<id()>(objc_getClass("FBSSystemService"), SEL_("sharedService")));
}

TEST_F(Relaunch, RequestReachesTheInstalledHandlerAndTheEffectsLog)
{
    std::vector<std::string> heard;
    device::setRelaunchHandler(
        [&heard](const device::RelaunchRequest& request) { heard.push_back(describe(request)); });
    id withoutTarget = send<id(id, unsigned long, id)>(objc_getClass("SBSRelaunchAction"),
        SEL_("actionWithReason:options:targetURL:"), NSStr("respring"), SBSRelaunchActionOptionsRestartRenderServer,
        nullptr);

    // Sent as two sets because a set promises no order, while the checks below depend on which
    // request came first.
    sendToService(NSSetOf({ paneAction() }));
    sendToService(NSSetOf({ withoutTarget }));

    EXPECT_THAT(heard, ElementsAre("RestartRenderServer 4 prefs:root=Lumiqa", "respring 1 "));
    const std::vector<device::Effect> effects = device::recordedEffects();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[0].kind, "relaunch");
    EXPECT_STREQ(
        plist_get_string_ptr(plist_dict_get_item(effects[0].fields.get(), "targetURL"), nullptr), "prefs:root=Lumiqa");
    // A missing target is left out of the record, although the handler's request carries it as
    // empty text.
    EXPECT_EQ(plist_dict_get_item(effects[1].fields.get(), "targetURL"), nullptr) << "no target, no field";
    EXPECT_THAT(device::systemLogLines(), IsEmpty());
}

TEST_F(Relaunch, WithoutAHandlerRequestsAreRecordedAndLoggedOnce)
{
    sendToService(NSSetOf({ paneAction() }));
    sendToService(NSSetOf({ paneAction() }));
    EXPECT_EQ(device::recordedEffects().size(), 2U);
    // ElementsAre with a single matcher demands exactly one line, so the second request must be
    // recorded without being logged again.
    EXPECT_THAT(device::systemLogLines(), ElementsAre(HasSubstr("no relaunch handler")));
}

TEST_F(Relaunch, OnlyRelaunchActionsInASetAreSentAndTheResultHearsNoError)
{
    std::vector<std::string> heard;
    device::setRelaunchHandler([&heard](const device::RelaunchRequest& request) { heard.push_back(request.reason); });
    int results = 0;
    // The block receives null when there is no error. It counts its calls so that both a missing
    // and a repeated result would show.
    id result = makeObjectBlock([&results](id error) {
        EXPECT_EQ(error, nullptr);
        ++results;
    });

    // The string in the set is skipped with a log line, and the action beside it still goes
    // through.
    sendToService(NSSetOf({ NSStr("not an action"), paneAction() }), result);
    sendToService(nullptr);                              // nothing to send
    sendToService(NSStr("RestartRenderServer"), result); // not a set: refused, no result

    EXPECT_THAT(heard, ElementsAre("RestartRenderServer"));
    EXPECT_EQ(results, 0) << "the result comes on the run loop";
    // Two calls passed `result`, but only the one with a set queued it, so the count rises to 1
    // and not 2.
    device::RunLoop::main().runUntilIdle();
    EXPECT_EQ(results, 1);
    // Exactly two lines: the send of null a few lines up is silent.
    EXPECT_THAT(device::systemLogLines(),
        ElementsAre(HasSubstr("skipping a NSString"), HasSubstr("takes a set, not a NSString")));
}

} // namespace

/*
 * Holds the table of session commands and answers questions about it. A caller looks a command up
 * by its verb, narrows the forms down by how many words follow, and then asks for the kind of each
 * word; checkScriptCommand goes that way. The lookups hand back pointers and references into one
 * table that is built on the first call and does not change afterwards, so they stay good while
 * the program runs. The help text is put together from the same table, so a new form shows up
 * there without further work.
 */
#include "sim/session/SessionCommands.h"

#include <algorithm>

namespace sim {

namespace {

// The column where the descriptions start in the help. The longest usage in the table, that of
// `expect ID TARGET PROPERTY VALUE`, takes 33 characters with its indent of two, so it still fits
// in front.
constexpr size_t kUsageColumn = 36;

std::string usageOf(const SessionCommandForm& form)
{
    return std::string(form.verb) + (*form.words ? " " : "") + form.words;
}

} // namespace

// Forms that share a verb must differ in the number of words they take, since formFor returns the
// first that fits: `expect` with 3 words is the report form, with 4 the target form.
const std::vector<SessionCommandForm>& sessionCommandForms()
{
    using enum WordKind;
    using enum SessionStep;
    const CommandWord id { Process };
    const CommandWord target { Target, "target" };
    static const std::vector<SessionCommandForm> forms {
        { "launch", "ID [URL]", 1, 2, "starts the app ID (opening URL)",
            "launch com.apple.Preferences prefs:root=Lumiqa", { id, { Text } }, Launch },
        { "quit", "ID", 1, 1, "ends it", "quit com.apple.Spotlight", { id }, Quit },
        { "tap", "ID TARGET", 2, 2, "a tap on TARGET", "tap com.apple.Preferences \"Home Screen\"", { id, target },
            AskHost, "tap" },
        { "toggle", "ID TARGET", 2, 2, "a tap on the switch of the row TARGET", "toggle com.apple.Preferences Dock",
            { id, target }, AskHost, "toggle" },
        { "drag", "ID TARGET DX DY", 4, 4, "a drag from TARGET by DX, DY points",
            "drag com.apple.Preferences \"Icon Radius\" 0 -200", { id, target, { Points, "dx" }, { Points, "dy" } },
            AskHost, "drag" },
        { "swipe", "ID TARGET left|right", 3, 3, "a swipe on the row TARGET, revealing its swipe actions",
            "swipe com.apple.Preferences \"Icon Radius\" left", { id, target, { Direction, "direction" } }, AskHost,
            "swipe" },
        { "press", "ID TARGET", 2, 2, "a long press", "press com.apple.Spotlight Mail", { id, target }, AskHost,
            "press" },
        { "type", "ID TEXT", 2, 2, "types TEXT into the text field being edited", "type com.apple.Spotlight mail",
            { id, { Text, "text" } }, AskHost, "type" },
        { "back", "ID", 1, 1, "the back button of the navigation bar", "back com.apple.Preferences", { id }, AskHost,
            "back" },
        { "alert", "ID BUTTON", 2, 2, "the alert's button titled BUTTON", "alert com.apple.Preferences No",
            { id, { Text, "button" } }, AskHost, "alert" },
        { "defaults", "...", 1, 64, "as lumiqa-sim defaults", "defaults read com.dravik.lumiqa", { { ToolWord } },
            CommandLineTool },
        { "notify", "post NAME", 2, 2, "posts a Darwin notification",
            "notify post com.dravik.lumiqa/preferences.changed", { { Post }, { ToolWord } }, CommandLineTool },
        { "wait", "SECONDS", 1, 1, "runs every process's clock that long", "wait 0.5", { { Seconds } }, Wait },
        { "layout", "ID", 1, 1, "one layout pass over the process's windows", "layout com.apple.springboard", { id },
            AskHost, "layout" },
        { "png", "ID FILE", 2, 2, "draws the process's screen into FILE", "png com.apple.Preferences pane.png",
            { id, { File, "file" } }, AskHost, "png" },
        { "dump", "ID FILE", 2, 2, "writes the process's report as JSON to FILE (- for the output)",
            "dump com.apple.springboard -", { id, { File } }, AskHost, "report", HostReply::Report },
        { "inspect", "ID TARGET", 2, 2,
            "prints TARGET's properties and the replacements that set them (JSON, or a table on a terminal)",
            "inspect com.apple.springboard SBDockView-1", { id, target }, AskHost, "inspect", HostReply::Entry },
        { "expect", "ID POINTER VALUE", 3, 3, "exit 1 unless the report's value at the JSON POINTER is VALUE",
            "expect com.apple.springboard /process/executable SpringBoard", { id, { Pointer }, { Text } },
            ExpectOfReport },
        { "expect", "ID TARGET PROPERTY VALUE", 4, 4,
            "exit 1 unless PROPERTY of TARGET (or of the one view of its row with one) is VALUE",
            "expect com.apple.Preferences Dock on true", { id, { Target }, { Text }, { Text } }, ExpectOfTarget },
    };
    return forms;
}

std::vector<const SessionCommandForm*> formsOf(std::string_view verb)
{
    std::vector<const SessionCommandForm*> found;
    for (const SessionCommandForm& form : sessionCommandForms()) {
        if (verb == form.verb)
            found.push_back(&form);
    }
    return found;
}

// The null result does not tell an unknown verb from a wrong number of words; checkScriptCommand
// asks formsOf first to keep the two messages apart.
const SessionCommandForm* formFor(std::string_view verb, size_t count)
{
    for (const SessionCommandForm* form : formsOf(verb)) {
        if (count >= form->least && count <= form->most)
            return form;
    }
    return nullptr;
}

const CommandWord& wordOf(const SessionCommandForm& form, size_t index)
{
    // An index past the listed kinds is cut to the last one: `defaults` takes up to 64 words but
    // lists one kind, so its sixth word (index 5) reads kinds[0], a ToolWord. A form must list at
    // least one kind, or size() - 1 would wrap round.
    return form.kinds[std::min(index, form.kinds.size() - 1)];
}

std::string sessionHelp(std::string_view verb)
{
    std::vector<const SessionCommandForm*> shown = formsOf(verb);
    std::string help;
    if (!verb.empty() && shown.empty())
        help = "no command \"" + std::string(verb) + "\"; the commands are:\n";
    if (shown.empty()) {
        for (const SessionCommandForm& form : sessionCommandForms())
            shown.push_back(&form);
    }
    for (const SessionCommandForm* form : shown) {
        std::string line = "  " + usageOf(*form);
        // Taking size() + 1 as the minimum keeps a blank between usage and description even for a
        // usage that reaches the column.
        line.resize(std::max(line.size() + 1, kUsageColumn), ' ');
        help += line + form->does + "\n" + std::string(kUsageColumn, ' ') + "e.g. " + form->example + "\n";
    }
    // `shown` cannot be asked here: for an unknown verb it has been filled with the whole table by
    // now, so the verb is looked up again.
    if (verb.empty() || formsOf(verb).empty()) {
        // `help` is not a form of the table, so its line is written by hand; 16 is the length of "
        // help [COMMAND]" with its indent.
        help += "  help [COMMAND]" + std::string(kUsageColumn - 16, ' ') + "this list, or one command's\n";
        help += "ID: an app's bundle identifier. TARGET: the text a label, button or row shows (as a person\n"
                "writes it: \"Icon Radius\" for \"Icon Radius: 22\", - for the minus sign, any case), a view\n"
                "id of the dump (UISwitch-2), or @X,Y in points.\n";
    }
    return help;
}

} // namespace sim

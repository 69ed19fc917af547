#include "sim/cli/CommandLine.h"

#include <algorithm>

namespace sim {

const char* const kUsage = R"(usage:
  lumiqa-sim root init DIR
  lumiqa-sim run BUNDLE_ID [--json FILE|-] [--png DIR] [--passes N] [--scene NAME] [--root DIR]
  lumiqa-sim defaults read DOMAIN [KEY] [--root DIR]
  lumiqa-sim defaults write DOMAIN KEY [-bool|-int|-float|-string] VALUE [--root DIR]
  lumiqa-sim defaults write DOMAIN KEY -dict KEY -TYPE VALUE [KEY -TYPE VALUE ...] [--root DIR]
  lumiqa-sim defaults delete DOMAIN [KEY] [--root DIR]
  lumiqa-sim notify post NAME [--root DIR]
  lumiqa-sim session [--script FILE|-] [--root DIR]
                                   a device of host processes driven by a script (one command a
                                   line) or, without one, by commands typed one at a time
  lumiqa-sim serve --root DIR [--port N] [--host-timeout SECONDS]
                                   the device on a web page of 127.0.0.1, where a click is a tap;
                                   a process that takes longer over a command (default 20) hangs
)";

CommandLine::CommandLine(std::vector<std::string> arguments, const std::vector<std::string>& valueOptions)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            // Everything after it is a word, however it looks.
            m_words.insert(m_words.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            break;
        }
        if (std::find(valueOptions.begin(), valueOptions.end(), argument) == valueOptions.end()) {
            m_words.push_back(argument);
            continue;
        }
        if (i + 1 >= arguments.size())
            throw UsageError(argument + " needs a value");
        if (m_options.count(argument))
            throw UsageError(argument + " given twice");
        m_options[argument] = arguments[++i];
    }
}

std::optional<std::string> CommandLine::option(const std::string& name) const
{
    auto found = m_options.find(name);
    if (found == m_options.end())
        return std::nullopt;
    return found->second;
}

void CommandLine::checkOptionsOf(const std::string& command) const
{
    static const std::map<std::string, std::vector<std::string>> kOptions {
        { "root", { "--root" } }, // refused by the command itself, with its own message
        { "run", { "--root", "--json", "--passes", "--scene", "--png" } },
        { "defaults", { "--root" } },
        { "notify", { "--root" } },
        { "serve", { "--root", "--port", "--host-timeout" } },
    };
    const auto known = kOptions.find(command);
    if (known == kOptions.end())
        return; // the command itself is the error
    for (const auto& [name, value] : m_options) {
        if (std::find(known->second.begin(), known->second.end(), name) == known->second.end())
            throw UsageError(command + " takes no option " + std::string(name));
    }
}

std::filesystem::path CommandLine::root() const
{
    if (auto given = option("--root")) {
        if (given->empty())
            throw UsageError("--root needs a folder");
        // One spelling of each folder ("DIR/" is "DIR"), so that what is made beside the root is
        // made beside it, not inside.
        std::filesystem::path root = std::filesystem::absolute(*given).lexically_normal();
        return root.has_filename() ? root : root.parent_path();
    }
    return LUMIQA_DEFAULT_ROOT;
}

} // namespace sim

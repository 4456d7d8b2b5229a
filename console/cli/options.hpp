// The command line of every program, read in one place before anything of the host is set
// up: --help and --version, and the designs given on the command line (quendral yagi
// --frequency 432, orva --frequency 7.1 --height 40), through the same grammar.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace console {

struct OptionRule {
  std::string_view name;  // without its dashes: "help"
  bool takesValue = false;
};

struct CommandRule {
  std::string_view name;  // "yagi"
  std::span<const OptionRule> options;
};

// What the arguments ask for: a subcommand (empty for the pages) and the options given, with
// their values ("" for one that takes none); or, when they make no sense, why not.
struct Arguments {
  std::string command;
  std::map<std::string, std::string, std::less<>> options;
  std::string error;  // "unknown option '--frobnicate'"; empty when the arguments are good

  bool has(std::string_view option) const { return options.count(option) != 0; }
};

// Options go before or after the subcommand as "--name", "--name=value" or "--name value";
// the subcommand's own options only after it, each at most once. "--" ends the options.
Arguments parseArguments(std::span<const char* const> args, std::span<const OptionRule> options,
                         std::span<const CommandRule> commands = {});

// An argument as one line of a message can show it: control characters and bytes that are
// not UTF-8 as \xNN.
std::string shownArgument(std::string_view arg);
// Whether a text is UTF-8 without a control character (C0, DEL or C1): what a typed line holds.
bool printableText(std::string_view text);

// What --help says of one program beyond what the whole suite shares.
struct ProgramInfo {
  std::string_view name;   // "quendral"
  std::string_view about;  // what it designs and how its questions are answered
  bool prints = false;     // it has printouts, so the printer variables apply
  bool handsOver = true;   // it ends by starting MENU
  // Designs from the command line: the program's own options, its subcommands, and what
  // --help says of them (usage lines after the first, then a section of their own).
  std::span<const OptionRule> options = {};
  std::span<const CommandRule> commands = {};
  std::string_view usage = {};
  std::string_view designHelp = {};
};

// Runs the design that the arguments ask for; the exit status.
using DesignRunner = std::function<int(const Arguments&)>;

// Standard output of a design, written and flushed as it comes, so that a sweep is never held
// whole and a pipe has its first design at once. A text that cannot be written ends the
// command: OutputLost, with the errno, ends it with status 74.
struct OutputLost {
  int error;
  std::string where = {};  // the file, when not standard output
};
void toStandardOutput(std::string_view text);

// --help and --version write to standard output, and a bad argument is one line on standard
// error: the exit status to end with (0, 2; 74 when the text cannot be written). A subcommand
// or a design option goes to `runDesign`, whose status is returned; whatever it throws ends
// in one line on standard error and status 70 (74 for OutputLost), never an abort. Nothing
// when there are no arguments and the program is to run its pages.
std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramInfo& info,
                                     const DesignRunner& runDesign = {});

}  // namespace console

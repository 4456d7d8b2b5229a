#include "console/cli/options.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

namespace console {

namespace {

const OptionRule* findOption(std::span<const OptionRule> options, std::string_view name) {
  for (const OptionRule& o : options)
    if (o.name == name) return &o;
  return nullptr;
}

}  // namespace

namespace {

// The length of the UTF-8 character at the start of `text` and its code point; 0 when the
// bytes there are not one (a stray, overlong or cut-off byte).
size_t utf8Character(std::string_view text, char32_t& code) {
  auto byte = [&text](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(0);
  size_t length = lead < 0x80   ? 1
                  : lead < 0xc2 ? 0
                  : lead < 0xe0 ? 2
                  : lead < 0xf0 ? 3
                  : lead < 0xf5 ? 4
                                : 0;
  if (length == 0 || length > text.size()) return 0;
  code = length == 1 ? lead : lead & (0x7f >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3f);
  }
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

}  // namespace

bool printableText(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t code = 0;
    size_t length = utf8Character(text.substr(i), code);
    if (length == 0 || code < 0x20 || (code >= 0x7f && code <= 0x9f)) return false;
    i += length;
  }
  return true;
}

// An escape sequence pasted by mistake is never sent to the terminal as it is: control
// characters (C0, DEL and the C1 controls) and bytes that are not UTF-8 show as \xNN.
std::string shownArgument(std::string_view arg) {
  std::string text;
  for (size_t i = 0; i < arg.size();) {
    char32_t code = 0;
    size_t length = utf8Character(arg.substr(i), code);
    bool control = code < 0x20 || (code >= 0x7f && code <= 0x9f);
    if (length != 0 && !control) {
      text += arg.substr(i, length);
      i += length;
      continue;
    }
    for (size_t end = i + std::max<size_t>(length, 1); i < end; ++i) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(arg[i]));
      text += escaped;
    }
  }
  return text;
}

namespace {

constexpr OptionRule standardOptions[] = {{"help"}, {"version"}};

const char* const plainModeHelp = R"(
Plain mode:
  When standard input or output is not a terminal (a pipe, a file, a script),
  answers are read from standard input: a question takes one line, a single-key
  question takes one character (send no Enter after it). Each time the program
  waits for an answer, and once when it ends, it writes the whole page to
  standard output as 25 lines, trailing blanks removed, followed by a line
  holding only a form feed; no escape codes.
  antenna-suite(7) lists every question in order, with scripted runs.
)";

const char* const printerHelp = R"(
Printers:
  LPT1, LPT2, COM1, COM2
         Where the devices LPT1:, LPT2:, COM1: and COM2: print; by default
         /dev/lp0, /dev/lp1, /dev/ttyS0 and /dev/ttyS1. A file is appended to,
         never overwritten. A value starting with '|' runs the rest through
         /bin/sh for each printout and writes the printout to its standard
         input: LPT1='|lp -d shack'. A command that cannot start, ends (with
         any status) before it has read the whole printout, ends with a
         non-zero status, or reads nothing for 5 s is a printer error, which
         offers a retry. One that has read it all has 60 s to end; after that
         it is left to finish on its own, and the printout counts as printed.
)";

const char* const menuHelp = R"(
At the end the program starts MENU, looked up on PATH, in its place; when there
is none, it ends with status 0.
)";

const char* const statusHelp = R"(
Exit status:
  0   a normal end; also --help and --version
  1   input ended before the program did
  2   an unknown option, a stray argument or a design value refused
  70  an internal error
  74  the pages of a plain run, or a design, could not be written
  Ctrl-C, SIGTERM and the other signals that end a process end the program by
  that signal, once the terminal has been restored.
)";

const char* const colourHelp = R"(
Colours:
  NO_COLOR
         When set and not empty, the pages are drawn on the terminal without
         colours; bright text may show in bold.
)";

std::string helpText(const ProgramInfo& info) {
  std::string text = "Usage: " + std::string(info.name) + " [--help | --version]\n";
  text += info.usage;
  text += "\n";
  text += info.about;
  text += R"(
Options:
  --help     show this help and end
  --version  show the version and end
)";
  text += info.designHelp;
  text += plainModeHelp;
  text += colourHelp;
  if (info.prints) text += printerHelp;
  if (info.handsOver) text += menuHelp;
  text += statusHelp;
  text += "\nSee also: " + std::string(info.name) + "(1), antenna-suite(7).\n";
  return text;
}

// 0, or 74 with the fault on standard error when the text could not be written.
int writeOut(const ProgramInfo& info, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  int error = errno;
  std::fprintf(stderr, "%.*s: cannot write the text: %s\n", static_cast<int>(info.name.size()),
               info.name.data(), std::strerror(error));
  return 74;
}

}  // namespace

Arguments parseArguments(std::span<const char* const> args, std::span<const OptionRule> options,
                         std::span<const CommandRule> commands) {
  Arguments result;
  std::span<const OptionRule> commandOptions;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
    std::string_view arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.starts_with("--")) {
      std::string_view name = arg.substr(2);
      std::optional<std::string_view> value;
      if (size_t equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
      const OptionRule* rule = findOption(options, name);
      if (!rule) rule = findOption(commandOptions, name);
      if (!rule) {
        result.error = "unknown option '--" + shownArgument(name) + "'";
      } else if (!rule->takesValue && value) {
        result.error = "option '--" + shownArgument(name) + "' takes no value";
      } else if (rule->takesValue && !value && i + 1 == args.size()) {
        result.error = "option '--" + shownArgument(name) + "' needs a value";
      } else if (result.has(name)) {
        // The last of two silently taken would be a design nobody asked for.
        result.error = "option '--" + shownArgument(name) + "' is given more than once";
      } else {
        if (rule->takesValue && !value) value = args[++i];
        result.options[std::string(name)] = std::string(value.value_or(""));
      }
    } else if (!optionsEnded && arg.size() > 1 && arg.starts_with("-")) {
      result.error = "unknown option '" + shownArgument(arg) + "'";
    } else if (result.command.empty() && !optionsEnded) {
      const CommandRule* command = nullptr;
      for (const CommandRule& c : commands)
        if (c.name == arg) command = &c;
      if (command) {
        result.command = command->name;
        commandOptions = command->options;
      } else if (!commands.empty()) {
        result.error = "unknown subcommand '" + shownArgument(arg) + "'";
      } else {
        result.error = "unexpected argument '" + shownArgument(arg) + "'";
      }
    } else {
      result.error = "unexpected argument '" + shownArgument(arg) + "'";
    }
  }
  return result;
}

void toStandardOutput(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw OutputLost{errno};
}

namespace {

std::optional<int> commandLine(int argc, const char* const* argv, const ProgramInfo& info,
                               const DesignRunner& runDesign) {
  std::vector<OptionRule> options(std::begin(standardOptions), std::end(standardOptions));
  options.insert(options.end(), info.options.begin(), info.options.end());
  Arguments args =
      parseArguments(std::span(argv + 1, static_cast<size_t>(argc - 1)), options, info.commands);
  if (!args.error.empty()) {
    std::fprintf(stderr, "%.*s: %s (see %.*s --help)\n", static_cast<int>(info.name.size()),
                 info.name.data(), args.error.c_str(), static_cast<int>(info.name.size()),
                 info.name.data());
    return 2;
  }
  if (args.has("help")) return writeOut(info, helpText(info));
  if (args.has("version"))
    return writeOut(info, std::string(info.name) + " (Antenna Suite) " SUITE_VERSION "\n");
  if (runDesign && (!args.command.empty() || !args.options.empty())) return runDesign(args);
  return std::nullopt;  // only "--": the pages, as with no arguments
}

int failed(const ProgramInfo& info, const std::string& why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
               why.c_str());
  return 70;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, const ProgramInfo& info,
                                     const DesignRunner& runDesign) {
  if (argc <= 1) return std::nullopt;
  try {
    return commandLine(argc, argv, info, runDesign);
  } catch (const OutputLost& lost) {
    std::fprintf(stderr, "%.*s: cannot write the design: %s\n", static_cast<int>(info.name.size()),
                 info.name.data(), std::strerror(lost.error));
    return 74;
  } catch (const std::bad_alloc&) {
    return failed(info, "out of memory");
  } catch (const std::exception& e) {
    return failed(info, std::string("internal error: ") + e.what());
  } catch (...) {
    return failed(info, "internal error");
  }
}

}  // namespace console

// The command line grammar: options with and without values, a subcommand and its own
// options, and every way arguments can be wrong.
#include "console/cli/options.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using console::Arguments;
using console::CommandRule;
using console::OptionRule;

constexpr OptionRule global[] = {{"help"}, {"version"}};
constexpr OptionRule yagiOptions[] = {{"frequency", true}, {"csv"}};
constexpr CommandRule commands[] = {{"yagi", yagiOptions}};

Arguments parse(const std::vector<const char*>& args) {
  return console::parseArguments(args, global, commands);
}

TEST(ParseArguments, GoodCommandLines) {
  struct Case {
    std::vector<const char*> args;
    std::string command;
    std::map<std::string, std::string> options;
  };
  const Case cases[] = {
      {{}, "", {}},
      {{"--help"}, "", {{"help", ""}}},
      {{"--version", "--help"}, "", {{"help", ""}, {"version", ""}}},
      {{"--"}, "", {}},
      {{"yagi", "--frequency", "432"}, "yagi", {{"frequency", "432"}}},
      {{"--help", "yagi", "--frequency=1296", "--csv"},
       "yagi",
       {{"help", ""}, {"frequency", "1296"}, {"csv", ""}}},
      {{"yagi", "--frequency", "--csv"}, "yagi", {{"frequency", "--csv"}}},  // a value as given
  };
  for (const Case& c : cases) {
    Arguments parsed = parse(c.args);
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.command, c.command);
    std::map<std::string, std::string> options(parsed.options.begin(), parsed.options.end());
    EXPECT_EQ(options, c.options);
  }
}

TEST(ParseArguments, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<const char*> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"-h"}, "unknown option '-h'"},
      {{"--help=yes"}, "option '--help' takes no value"},
      {{"title"}, "unknown subcommand 'title'"},
      {{"-"}, "unknown subcommand '-'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"yagi", "432"}, "unexpected argument '432'"},
      {{"yagi", "yagi"}, "unexpected argument 'yagi'"},
      {{"--frequency", "432", "yagi"}, "unknown option '--frequency'"},  // yagi's, after it
      {{"yagi", "--frequency"}, "option '--frequency' needs a value"},
      {{"--\x1b[2J"}, "unknown option '--\\x1b[2J'"},  // never an escape sequence as it is
      {{"--help", "stray", "--version"}, "unknown subcommand 'stray'"},
      {{"yagi", "--frequency", "146", "--frequency", "50"},
       "option '--frequency' is given more than once"},
      {{"--help", "--help"}, "option '--help' is given more than once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    EXPECT_EQ(parse(c.args).error, c.error);
  }
  // A program without subcommands has no use for any word.
  EXPECT_EQ(console::parseArguments(std::vector<const char*>{"title"}, global).error,
            "unexpected argument 'title'");
}

TEST(ShownArgument, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"RG-8/U", "RG-8/U"},
      {"RG8\n0.99\r", "RG8\\x0a0.99\\x0d"},
      {"\x7f\t", "\\x7f\\x09"},
      {"\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},  // the C1 introducer, in UTF-8
      {"\x9b"
       "2J \xff",
       "\\x9b2J \\xff"},           // bytes that are not UTF-8
      {"\xc0\xaf", "\\xc0\\xaf"},  // an overlong "/"
      {"\xe2\x82", "\\xe2\\x82"},  // cut off
      {"50 \xce\xa9 \xe2\x80\x94 2\xc2\xb0", "50 \xce\xa9 \xe2\x80\x94 2\xc2\xb0"},  // Ω — °
  };
  for (auto [arg, shown] : cases) {
    EXPECT_EQ(console::shownArgument(arg), shown);
    EXPECT_EQ(console::printableText(arg), std::string_view(arg) == shown) << shown;
  }
}

// Whatever a design throws ends in one line on standard error and a status, never an abort.
TEST(HandleCommandLine, ADesignThatThrowsEndsWithOneLine) {
  const char* argv[] = {"quendral", "yagi"};
  struct Case {
    std::function<int(const Arguments&)> run;
    int status;
    std::string line;
  };
  const Case cases[] = {
      {[](const Arguments&) -> int { throw std::bad_alloc(); }, 70, "quendral: out of memory\n"},
      {[](const Arguments&) -> int { throw std::runtime_error("no curve"); }, 70,
       "quendral: internal error: no curve\n"},
      {[](const Arguments&) -> int { throw console::OutputLost{EPIPE}; }, 74,
       "quendral: cannot write the design: Broken pipe\n"},
      {[](const Arguments&) -> int { throw 42; }, 70, "quendral: internal error\n"},
  };
  constexpr console::ProgramInfo info{.name = "quendral", .about = "", .commands = commands};
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    std::optional<int> status = console::handleCommandLine(2, argv, info, c.run);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    EXPECT_EQ(status, c.status);
  }
}

}  // namespace

/*
 * Turns a program's arguments into designs and builds the help and refusal texts that go with
 * them. runCommandLine calls commandLine, which declares the options to CLI11, parses, settles
 * stray arguments, help and version, and then reads the values into slots. Swept options are
 * expanded into one Given per combination before the command's run callback gets them all, with a
 * function that writes its text. An empty result means that no design was asked for; a number is
 * the exit status. Refusals are returned as a status, while lost output is thrown and reported in
 * runCommandLine.
 */
#include "console/cli/command.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>

#include "console/cli/design_output.hpp"
#include "console/cli/sweep.hpp"

namespace console::cli {

// Gives the choice's main name even when an alias was typed, since the slot keeps an index; text
// keeps the alias as written. An option that was not declared throws from slot.
std::string_view Given::choiceName(std::string_view option) const {
  const Slot& s = slot(option);
  return s.option->choices.at(s.choice).name;
}

// A design's columns look up several options each: the name given is most often the very
// text the option was declared with (the linker merges equal literals), compared first.
const Given::Slot* Given::find(std::string_view option) const {
  // A linear search that ends at the first match and gives null for an undeclared option. The
  // sizes are compared first, because equal addresses alone would also match a view of just the
  // start of the same text.
  for (const Slot& s : slots_) {
    std::string_view name = s.option->name;
    if (name.size() == option.size() && (name.data() == option.data() || name == option)) return &s;
  }
  return nullptr;
}

// For callers that know the option is declared. Asking for another is a mistake in the program,
// not in its arguments, so it throws, and runCommandLine reports an internal error with status 70.
const Given::Slot& Given::slot(std::string_view option) const {
  if (const Slot* s = find(option)) return *s;
  throw std::logic_error("no option --" + std::string(option));
}

// The command's own choices follow the common three, so report, csv and json keep the indices 0, 1
// and 2 and the first of `own` gets 3. readSlot takes the first match, so an own choice with one
// of these names would not be reached.
Option formatOption(std::vector<Choice> own) {
  Option option{
      .name = "format",
      .value = "FORMAT",
      .help = "what is written",
      .kind = OptionKind::Choice,
      .required = false,
      .byDefault = "report",
      .choices = {{"report", "the report as the program prints or shows it", ""},
                  {"csv", "a header, then a row of figures for each design", ""},
                  {"json", "an object of every figure (an array of them for a sweep)", ""}}};
  option.choices.insert(option.choices.end(), own.begin(), own.end());
  return option;
}

// It has no default, so its slot stays not present unless the user gives it; that is how
// commandLine tells a file from standard output.
Option outputOption() {
  return {.name = "output",
          .value = "FILE",
          .help = "write to FILE (made anew) in place of standard output",
          .kind = OptionKind::Text,
          .required = false};
}

// `array` matters for JSON alone: it puts the objects in brackets, indented one level. Without it
// the output is a single object, so just one row may be written.
RowWriter::RowWriter(Format format, std::vector<Field> fields, bool array, Emit emit)
    : format_(format), fields_(std::move(fields)), array_(array), emit_(std::move(emit)) {}

// The text is written into the same storage row after row.
void RowWriter::write(const Row& row, const std::vector<NestedRows>& nested) {
  // csvRecord adds to what text_ holds, so the previous row has to go first or it would be emitted
  // again.
  text_.clear();
  if (format_ == Format::Csv) {
    if (first_) text_ = csvHeader(fields_);
    csvRecord(row, text_);
  } else {
    // The separator goes before an object, not after it, because the writer cannot know which row
    // is the last. Two rows in an array come out as "[\n" and the first object, then ",\n" and the
    // second, and finish adds "\n]\n".
    text_ = first_ ? (array_ ? "[\n" : "") : ",\n";
    text_ += jsonObject(fields_, row, nested, array_ ? 1 : 0);
  }
  first_ = false;
  emit_(text_);
}

// To be called once after the last row, as it closes the JSON array and ends the last line. If no
// row came, it still leaves a complete document: the header alone for CSV, [] or {} for JSON.
void RowWriter::finish() {
  if (format_ == Format::Csv) {
    if (first_) emit_(csvHeader(fields_));
  } else if (first_) {
    emit_(array_ ? "[]\n" : "{}\n");
  } else {
    emit_(array_ ? "\n]\n" : "\n");
  }
}

// The names are kept as views, so the texts behind them must outlive the option. Their help is
// empty, which makes optionsHelp leave them out of its list of choices, while a refusal still
// names them through choiceList.
Option tableOption(const std::vector<std::string_view>& tables) {
  Option option{.name = "table",
                .value = "NAME",
                .help =
                    "with --format csv: the rows of this table of each design, after the "
                    "options it was made from, in place of the design's figures",
                .kind = OptionKind::Choice,
                .required = false};
  for (std::string_view t : tables) option.choices.push_back({t, "", ""});
  return option;
}

// A refusal without an option concerns the design as a whole, and the line then holds just the
// program's name and the reason.
std::string refusalLine(std::string_view program, const Given& given, const Refusal& refusal) {
  std::string line = std::string(program) + ": ";
  if (!refusal.option.empty())
    line += optionGiven(refusal.option, given.text(refusal.option)) + ": ";
  return line + refusal.why + "\n";
}

// Local time, unless SOURCE_DATE_EPOCH holds a usable number of seconds, which is then read as UTC
// so that the result does not depend on the machine's time zone. With 86400 the clock stands at
// midnight on 2 January 1970.
std::tm reportClock() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  long long seconds = 0;
  bool fixed = false;
  if (epoch && *epoch) {
    auto [end, error] = std::from_chars(epoch, epoch + std::strlen(epoch), seconds);
    // The whole text must be a number: "12x" stops at the x, "-5" is below zero and an overflow
    // sets the error, and all three fall back to the clock without a message.
    fixed = error == std::errc() && *end == '\0' && seconds >= 0;
  }
  if (fixed) {
    std::time_t at = static_cast<std::time_t>(seconds);
    gmtime_r(&at, &t);
  } else {
    localtime_r(&now, &t);
  }
  return t;
}

// One call of reportClock serves both texts, so date and time cannot fall on different sides of
// midnight. tm_mon counts from 0 and tm_year from 1900, so 0, 2 and 70 print as 01-02-1970.
ReportTime reportTime() {
  std::tm t = reportClock();
  char date[48], time[48];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return {date, time};
}

namespace {

constexpr int helpWidth = 79;

// `text` in lines of at most 79 columns, the first starting at `first` blanks, the others at
// `indent`; a line end is a blank, and an empty line starts a new paragraph after one.
std::string wrapped(std::string_view text, size_t first, size_t indent) {
  std::string out;
  size_t column = 0;
  // Ends the current line, if there is one, and starts the next with its blanks. `column` is set
  // along with it, since the width test relies on it matching the end of `out`.
  auto newLine = [&](size_t blanks) {
    if (!out.empty()) out += '\n';
    out.append(blanks, ' ');
    column = blanks;
  };
  newLine(first);
  bool lineStart = true;
  for (size_t i = 0; i < text.size();) {
    // Tested before single blanks, which would otherwise swallow the two line ends one by one and
    // join the paragraphs. Further line ends are skipped with them, so a longer gap still gives
    // one empty line.
    if (text.substr(i).starts_with("\n\n")) {
      while (i < text.size() && text[i] == '\n') ++i;
      // Empty lines at the end of the text start no paragraph, so no line of bare blanks is left
      // behind.
      if (i == text.size()) break;
      out += '\n';
      newLine(indent);
      lineStart = true;
      continue;
    }
    // Runs of blanks shrink to the one that is put between words below, so spacing inside `text`
    // is not kept.
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    size_t end = text.find_first_of(" \n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(i, end - i);
    // The 1 is the blank before the word. At column 70 a word of 8 letters ends at 79 and fits,
    // while one of 9 would reach 80 and moves down. A word longer than the line stays whole,
    // because at a line's start no break is made. Widths are counted in bytes.
    if (!lineStart && column + 1 + word.size() > helpWidth) {
      newLine(indent);
      lineStart = true;
    }
    if (!lineStart) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineStart = false;
    i = end;
  }
  return out + "\n";
}

// `names` is empty just before the first choice, which is what keeps the separator from leading
// the list.
std::string choiceNames(const Option& option, std::string_view between) {
  std::string names;
  for (const Choice& c : option.choices)
    names += (names.empty() ? "" : std::string(between)) + std::string(c.name);
  return names;
}

// "report, csv or json"
std::string choiceList(const Option& option) {
  std::string list;
  for (size_t i = 0; i < option.choices.size(); ++i) {
    // The last name is joined by "or" and those before it by commas; a single choice gets neither.
    if (i != 0) list += i + 1 == option.choices.size() ? " or " : ", ";
    list += option.choices[i].name;
  }
  return list;
}

// An empty result means that nothing follows the option's name, and both usageOf and optionsHelp
// then leave out the blank as well. A choice without a value name of its own shows its names
// instead, as in "a|b|c".
std::string valueName(const Option& option) {
  if (option.kind == OptionKind::Flag) return {};
  if (option.kind == OptionKind::Choice && option.value.empty()) return choiceNames(option, "|");
  return std::string(option.value);
}

// Brackets mark an option that may be left out: "[--output FILE]", but "--output FILE" if it were
// required. commandUsage looks for " -" and " [" to find where these pieces start.
std::string usageOf(const Option& option) {
  std::string usage = "--" + std::string(option.name);
  if (std::string value = valueName(option); !value.empty()) usage += " " + value;
  return option.required ? usage : "[" + usage + "]";
}

std::string optionsHelp(const std::vector<Option>& options, bool withHelp) {
  std::string text;
  for (const Option& o : options) {
    std::string head = "--" + std::string(o.name);
    if (std::string value = valueName(o); !value.empty()) head += " " + value;
    text += wrapped(head, 2, 4);
    std::string about(o.help);
    if (!o.byDefault.empty()) about += " (default " + std::string(o.byDefault) + ")";
    if (o.sweeps) about += "; first:last[:step] for a sweep, a design for each value";
    text += wrapped(about, 9, 9);
    // The choices' names in a column of their own, what each means beside it.
    size_t width = 0;
    // An alias takes 6 characters besides its own letters: " (or " and ")". A name of 3 with an
    // alias of 1 therefore counts as 10, matching the text built in the loop below.
    for (const Choice& c : o.choices)
      width = std::max(width, c.name.size() + (c.alias.empty() ? 0 : c.alias.size() + 6));
    for (const Choice& c : o.choices) {
      if (c.help.empty()) continue;
      std::string name(c.name);
      if (!c.alias.empty()) name += " (or " + std::string(c.alias) + ")";
      // The help is wrapped first with blanks where the name belongs, then the name is laid over
      // the same number of them. With a width of 10 the help starts at column 23 and the name at
      // 11, so at least two blanks part them and continuation lines stay aligned.
      std::string line = wrapped(c.help, 11 + width + 2, 11 + width + 2);
      line.replace(11, name.size(), name);
      text += line;
    }
  }
  // A command has its own -h and lists it here; a program's nameless design shares the program's,
  // which programHelp has already listed.
  if (withHelp) text += wrapped("-h, --help", 2, 4) + wrapped("show this help and end", 9, 9);
  return text;
}

// Gives the words that follow "Usage: ", without that label; callers put 7 characters in front,
// either the label or blanks, and the column count relies on it.
std::string commandUsage(const Program& program, const CommandEntry& command) {
  std::string words = std::string(program.name);
  if (!command.name.empty()) words += " " + std::string(command.name);
  for (const Option& o : command.options) words += " " + usageOf(o);
  // Continuation lines start under the first option.
  size_t indent =
      7 + program.name.size() + 1 + (command.name.empty() ? 0 : command.name.size() + 1);
  std::string text;
  size_t column = 7;  // after "Usage: "
  for (size_t i = 0; i < words.size();) {
    // Cuts before an option, not at each blank, so an option and its value stay on one line. The
    // search starts at i + 1 because the piece begins with the very blank that the last search
    // found. A missing match is npos, the largest value, so min picks whichever comes first.
    size_t end = words.find(" -", i + 1);
    size_t bracket = words.find(" [", i + 1);
    end = std::min(end, bracket);
    std::string_view word =
        std::string_view(words).substr(i, end == std::string::npos ? words.npos : end - i);
    if (column != 0 && column + word.size() > helpWidth) {
      // One blank fewer than the indent, since the piece brings its own. For a program name of 4
      // letters and a command of 6, the indent is 7 + 4 + 1 + 7 = 19: 18 blanks here and the
      // piece's own.
      text += "\n" + std::string(indent - 1, ' ');
      column = indent - 1;
    }
    text += word;
    column += word.size();
    if (end == std::string::npos) break;
    i = end;
  }
  return text + "\n";
}

// The text starts with the line end after the opening parenthesis, which makes an empty line
// between it and the section before. The other help texts below start the same way, so they can be
// added or left out without touching their neighbours.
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

const char* const reportHelp = R"(
  SOURCE_DATE_EPOCH
         When set to a number of seconds since 1970, a report is dated by it
         (in UTC) instead of by the clock, so that it can be made again byte
         for byte.
)";

// A command's own table, as its statuses differ from those of a run with pages: here 1 stands for
// the data file. The callback's status is passed on unchanged, so the callback has to keep to this
// table too.
const char* const commandStatusHelp = R"(
Exit status:
  0   the design is written (a warning, if any, on standard error)
  1   the program's data file cannot be used
  2   an unknown option, a stray argument or a value refused: one line on
      standard error, nothing on standard output
  70  an internal error
  74  the design could not be written
)";

}  // namespace

std::string programHelp(const Program& program) {
  std::string name(program.name);
  std::string text = "Usage: " + name + " [--help | --version]\n";
  // The first command speaks for all: either the commands have names, or there is one design
  // without a name. commandLine makes the same test, and the two must agree or the help would
  // describe another syntax than the one parsed.
  bool named = !program.commands.empty() && !program.commands.front().name.empty();
  if (named)
    text += "       " + name + " COMMAND [OPTION...]\n";
  else if (!program.commands.empty())
    text += "       " + commandUsage(program, program.commands.front());
  text += "\n";
  text += program.about;
  text += R"(
Options:
  -h, --help  show this help and end
  --version   show the version and end
)";
  if (named) {
    text +=
        "\nDesigns from the command line (no page is shown; the result goes to\n"
        "standard output), one command each:\n";
    size_t width = 0;
    for (const CommandEntry& c : program.commands) width = std::max(width, c.name.size());
    for (const CommandEntry& c : program.commands) {
      std::string head = "  " + std::string(c.name);
      head.append(width + 4 - c.name.size(), ' ');
      text += head.size() + c.summary.size() <= static_cast<size_t>(helpWidth)
                  ? head + std::string(c.summary) + "\n"
                  : wrapped(std::string(c.name) + std::string(width + 2 - c.name.size(), ' ') +
                                std::string(c.summary),
                            2, width + 4);
    }
    text += wrapped("'" + name + " COMMAND --help' lists a command's options.", 2, 2);
  } else if (!program.commands.empty()) {
    text +=
        "\nThe design from the command line (no page is shown; the result goes to\n"
        "standard output):\n";
    text += wrapped(program.commands.front().about, 2, 2);
    // The options of the nameless design belong to the program itself, so they are shown here and
    // not under a command's help.
    text += optionsHelp(program.commands.front().options, false);
  }
  text += program.designHelp;
  text += plainModeHelp;
  text += colourHelp;
  if (program.prints) text += printerHelp;
  if (program.handsOver) text += menuHelp;
  text += statusHelp;
  text += "\nSee also: " + name + "(1), antenna-suite(7), antenna-suite-formats(5).\n";
  return text;
}

std::string commandHelp(const Program& program, const CommandEntry& command) {
  std::string text = "Usage: " + commandUsage(program, command) + "\n";
  text += command.about;
  text += "\nOptions:\n" + optionsHelp(command.options, true);
  // No line end here, as reportHelp brings the one that ends this heading.
  text += "\nEnvironment:";
  text += reportHelp;
  text += commandStatusHelp;
  text += "\nSee also: " + std::string(program.name) + "(1), antenna-suite-formats(5).\n";
  return text;
}

namespace {

// 0, or 74 with the fault on standard error when the text could not be written.
int writeOut(std::string_view program, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  // Output may still sit in the buffer after fwrite, so a full disk can show up as late as the
  // flush. ferror adds a failure that an earlier write met and the flush would not repeat.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  // Kept at once, because the fprintf below may change errno while its arguments are being used.
  int error = errno;
  std::fprintf(stderr, "%.*s: cannot write the text: %s\n", static_cast<int>(program.size()),
               program.data(), std::strerror(error));
  return 74;
}

// For a command line that cannot be taken apart, so it points to the help. refusedLine is for an
// option that was understood but whose value is missing or not accepted; both give status 2.
int badCommandLine(std::string_view program, std::string_view why) {
  std::fprintf(stderr, "%.*s: %.*s (see %.*s --help)\n", static_cast<int>(program.size()),
               program.data(), static_cast<int>(why.size()), why.data(),
               static_cast<int>(program.size()), program.data());
  return 2;
}

int refusedLine(std::string_view program, std::string_view option, std::string_view value,
                std::string_view why) {
  std::string line =
      std::string(program) + ": " + optionGiven(option, value) + ": " + std::string(why) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return 2;
}

// The option of CLI11's message ("--frequency: ...", "help was given ..."), with its dashes.
std::string optionOf(const std::string& message) {
  // Cuts at the first colon or blank, whichever comes first, as the set holds both. "--frequency:
  // needs a value" gives "--frequency" and "help was given" gives "help"; the dashes are then
  // taken off and two put back, so both forms end alike.
  std::string name = message.substr(0, message.find_first_of(": "));
  while (!name.empty() && name.front() == '-') name.erase(0, 1);
  return "--" + name;
}

// What CLI11 refuses, in the words the suite's programs use.
std::string parseFault(const CLI::ParseError& e) {
  std::string message = e.what();
  // The cases are told apart by phrases in CLI11's own messages. If the library worded them
  // differently, a repeated option or a flag with a value would fall through to "needs a value",
  // so these phrases need a check when CLI11 is updated.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
    std::string option = shownArgument(optionOf(message));
    if (message.find("At Most") != std::string::npos)
      return "option '" + option + "' is given more than once";
    if (message.find("flag override") != std::string::npos)
      return "option '" + option + "' takes no value";
    return "option '" + option + "' needs a value";
  }
  return shownArgument(message);
}

// What the parse leaves behind for one command. `values` and `given` run parallel to the command's
// options, so an index into one is an index into the others.
struct CommandTexts {
  std::vector<std::string> values;
  std::string refused;  // the text a check refused
  std::vector<CLI::Option*> given;
  bool help = false;
  CLI::App* app = nullptr;
};

// A subcommand has a -h and --help of its own; a program's one design shares the program's.
void declare(CLI::App& app, const CommandEntry& command, CommandTexts& texts, bool ownHelp) {
  // Sized before any option is added: CLI11 keeps a reference to the string it fills, and growing
  // the vector later would leave those references dangling.
  texts.values.resize(command.options.size());
  texts.app = &app;
  if (ownHelp)
    app.add_flag("-h,--help", texts.help)
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->disable_flag_override();
  for (size_t i = 0; i < command.options.size(); ++i) {
    const Option& o = command.options[i];
    std::string name = "--" + std::string(o.name);
    CLI::Option* added = nullptr;
    if (o.kind == OptionKind::Flag) {
      // With the override disabled, "--flag=no" is an error rather than a way to turn the flag
      // off; parseFault words it as "takes no value".
      added = app.add_flag(name)->disable_flag_override();
    } else {
      // Values are bound as text, not as numbers, so that reading and refusing them stays with
      // readSlot and readSweep, and the messages can show what was typed.
      added = app.add_option(name, texts.values[i]);
      if (o.sweeps)
        added->check(SweepValidator(o.kind == OptionKind::Whole, &texts.refused, o.reads));
    }
    // A repeated option is an error here; without this policy CLI11 could take one of the values
    // without a word.
    added->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    texts.given.push_back(added);
  }
}

// An option's value read as its kind reads it: why it is none, or empty.
std::string readSlot(const Option& option, const std::string& text, Given::Slot& slot) {
  // Set before the kind is looked at, so the slot holds the typed text even when the value turns
  // out to be unreadable. A Text option then replaces it with what readText made of it.
  slot.text = text;
  switch (option.kind) {
    case OptionKind::Flag: return {};
    case OptionKind::Text: {
      std::string value;
      std::string why = readText(text, value);
      slot.text = value;
      return why;
    }
    case OptionKind::Choice:
      // The first choice whose name or alias matches wins. The empty alias is ruled out
      // explicitly, or an empty value would match a choice that has none.
      for (size_t c = 0; c < option.choices.size(); ++c)
        if (text == option.choices[c].name ||
            (!option.choices[c].alias.empty() && text == option.choices[c].alias)) {
          slot.choice = c;
          return {};
        }
      return "is not " + choiceList(option);
    case OptionKind::Number:
    case OptionKind::Whole: break;
  }
  // An option's own reader takes the place of readNumber, so it can accept other notations; the
  // whole-number test below still applies to what it returns.
  std::string why = option.reads ? option.reads(text, slot.number) : readNumber(text, slot.number);
  // 2.5 fails as its floor is 2, and 1e16 fails by size although it equals its floor. Up to 1e15 a
  // double still holds whole numbers exactly. NaN differs from its own floor and infinity is over
  // the limit, so both are refused as well.
  if (why.empty() && option.kind == OptionKind::Whole &&
      (slot.number != std::floor(slot.number) || std::fabs(slot.number) > 1e15))
    return "is not a whole number";
  return why;
}

// The file of --output, made when the first text is written (or, for a run that writes
// nothing, at its end), so that a refused design leaves no file behind.
class OutputFile {
 public:
  explicit OutputFile(std::string path) : path_(std::move(path)) {}
  // The object owns the descriptor; a copy would close the same number a second time, perhaps
  // after it had been given to another file.
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Reached with the file open when run fails or throws. An error of this close goes unreported,
  // since a destructor must not throw, so success has to go through close().
  ~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  void write(std::string_view text) {
    open();
    // The system may take just a part: of 100 bytes it may write 60, and the loop goes on with the
    // other 40. A signal that interrupts the call before anything is written leads to another try,
    // not to an error.
    while (!text.empty()) {
      ssize_t written = ::write(fd_, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) throw OutputLost{errno, path_};
      text.remove_prefix(static_cast<size_t>(written));
    }
  }
  // Opening first makes an empty file when nothing was written. It must be the last call, since a
  // write after it would open the file again and cut it to nothing.
  void close() {
    open();
    int fd = fd_;
    // Forgotten before the close, so that if the next line throws, the destructor does not close
    // the descriptor again.
    fd_ = -1;
    if (::close(fd) != 0) throw OutputLost{errno, path_};
  }

 private:
  void open() {
    // Later writes return here and go on at the end of the text; opening again would truncate what
    // is already written.
    if (fd_ >= 0) return;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw OutputLost{errno, path_};
  }

  std::string path_;
  int fd_ = -1;
};

std::optional<int> commandLine(int argc, const char* const* argv, const Program& program) {
  CLI::App app(std::string(program.name));
  // Removes CLI11's built-in help, which would end the parse by an exception. As a plain flag,
  // help can wait until stray arguments have been refused.
  app.set_help_flag();
  // Unknown arguments are collected instead of thrown, so that the code after the parse can name
  // the first one in the suite's own words.
  app.allow_extras();
  bool help = false;
  app.add_flag("-h,--help", help)
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
      ->disable_flag_override();
  app.add_flag("--version")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
      ->disable_flag_override();
  // Made at full length at once, since declare gives CLI11 the addresses of members of these
  // elements and the vector must not move them afterwards.
  std::vector<CommandTexts> texts(program.commands.size());
  bool named = !program.commands.empty() && !program.commands.front().name.empty();
  for (size_t c = 0; c < program.commands.size(); ++c) {
    const CommandEntry& command = program.commands[c];
    if (!named) {
      declare(app, command, texts[c], false);
      continue;
    }
    CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.summary));
    sub->set_help_flag();
    sub->allow_extras();
    // Lets an option that the command does not know reach the program, so "--version" also works
    // after a command's name.
    sub->fallthrough();
    declare(*sub, command, texts[c], true);
  }
  // CLI11 reads "--frequency=" as "--frequency" and takes the next argument as its value; it
  // is an empty value, and refused as one.
  std::vector<std::string> split;
  std::vector<const char*> args;
  bool ended = false;
  for (int i = 0; i < argc; ++i) {
    std::string_view arg = argv[i];
    // From "--" on, arguments are copied unchanged, as they are no longer options.
    ended = ended || arg == "--";
    if (i > 0 && !ended && arg.starts_with("--") && arg.size() > 3 && arg.ends_with('=') &&
        arg.find('=') == arg.size() - 1) {
      // "--output=" becomes "--output" and an empty argument. "--output=a=" is left alone, because
      // its first equals sign is not its last character.
      split.emplace_back(arg.substr(0, arg.size() - 1));
      split.emplace_back();
    } else {
      split.emplace_back(arg);
    }
  }
  // The pointers are taken once `split` is complete; taken during the loop, they could be left
  // dangling when the vector grows and moves its strings.
  for (const std::string& arg : split) args.push_back(arg.c_str());
  try {
    app.parse(static_cast<int>(args.size()), args.data());
  } catch (const CLI::ValidationError& e) {
    // "--frequency: needs a last value not below the first"
    std::string message = e.what();
    std::string option = optionOf(message).substr(2);
    std::string refused;
    // Parsing stops at the first refusal, so joining the texts gives the one that was set, without
    // asking which command it belongs to.
    for (const CommandTexts& t : texts) refused += t.refused;
    return refusedLine(program.name, option, refused, message.substr(message.find(": ") + 2));
  } catch (const CLI::ParseError& e) {
    // Comes after ValidationError, which CLI11 derives from ParseError; in the other order this
    // handler would take the refused sweeps too.
    return badCommandLine(program.name, parseFault(e));
  }

  // What CLI11 left over, in the order given.
  std::vector<std::string> extras = app.remaining();
  const CommandEntry* chosen =
      named ? nullptr : (program.commands.empty() ? nullptr : &program.commands[0]);
  CommandTexts* chosenTexts = named ? nullptr : (program.commands.empty() ? nullptr : &texts[0]);
  for (size_t c = 0; named && c < program.commands.size(); ++c)
    if (texts[c].app->parsed()) {
      // A command's name given twice counts as two uses of it, and the second is reported as a
      // stray argument.
      if (texts[c].app->count() > 1)
        return badCommandLine(
            program.name, "unexpected argument '" + std::string(program.commands[c].name) + "'");
      chosen = &program.commands[c];
      chosenTexts = &texts[c];
      std::vector<std::string> own = texts[c].app->remaining();
      extras.insert(extras.end(), own.begin(), own.end());
    }
  // A lone "--" with nothing behind it is no fault and is let through. The test also makes sure
  // that extras[1] exists below when the first entry is "--".
  bool onlyEnd = !extras.empty() && extras.front() == "--" && extras.size() == 1;
  if (!extras.empty() && !onlyEnd) {
    std::string arg = extras.front() == "--" ? extras[1] : extras.front();
    bool afterEnd = extras.front() == "--";
    std::string shown = shownArgument(arg);
    // "--colour=red" is reported as '--colour'. A single "-" is no option, and after "--" even
    // "-x" counts as a plain argument and is called unexpected.
    if (!afterEnd && arg.size() > 1 && arg.starts_with("-"))
      return badCommandLine(program.name,
                            "unknown option '" + shownArgument(arg.substr(0, arg.find('='))) + "'");
    if (!afterEnd && named && !chosen)
      return badCommandLine(program.name, "unknown subcommand '" + shown + "'");
    return badCommandLine(program.name, "unexpected argument '" + shown + "'");
  }

  // Help and version are answered before required options are looked at, so "--help" works without
  // them. Help comes ahead of version when both are given.
  if (named && chosen && chosenTexts->help)
    return writeOut(program.name, commandHelp(program, *chosen));
  if (help) return writeOut(program.name, programHelp(program));
  if (app.count("--version"))
    return writeOut(program.name,
                    std::string(program.name) + " (Antenna Suite) " SUITE_VERSION "\n");
  if (!chosen) return std::nullopt;  // no design asked for: the pages
  // A command's name is a request in itself, even without options. A nameless design has to be
  // asked for by at least one option.
  bool anyGiven = named;
  for (CLI::Option* o : chosenTexts->given) anyGiven = anyGiven || o->count() != 0;
  if (!anyGiven) return std::nullopt;  // only "--": the pages, as with no arguments

  // Each option in its order: missing, or not what its kind reads.
  std::vector<Given::Slot> slots;
  std::vector<Sweep> sweeps;
  for (size_t i = 0; i < chosen->options.size(); ++i) {
    const Option& o = chosen->options[i];
    Given::Slot slot;
    slot.option = &o;
    bool given = chosenTexts->given[i]->count() != 0;
    std::string text = given ? chosenTexts->values[i] : std::string(o.byDefault);
    // `present` is also true for a default, `written` just for what stood on the command line. An
    // untouched format is thus present with "report" but not written, and its default goes through
    // readSlot like a typed value.
    slot.present = given || !o.byDefault.empty();
    slot.written = given;
    if (!slot.present && o.required) return refusedLine(program.name, o.name, "", "is required");
    Sweep sweep;
    auto refusedValue = [&](double value) -> std::string {
      return o.refuses ? o.refuses(value) : std::string();
    };
    if (slot.present && o.kind == OptionKind::Flag) {
      slot.text = "";
    } else if (slot.present && o.sweeps) {
      sweep = readSweep(text, o.kind == OptionKind::Whole, o.reads);
      if (!sweep.error.empty()) return refusedLine(program.name, o.name, text, sweep.error);
      slot.text = text;
      // The first value stands in until the designs are built; for a range it is then replaced in
      // each design, and for a single value it is already the right one.
      slot.number = sweep.values.front();
      // A value outside the option's limits is found before the command runs, so a sweep is not
      // broken off halfway with part of its output written. In a range the message shows the
      // offending value, otherwise the text as typed.
      for (size_t v = 0; v < sweep.values.size(); ++v)
        if (std::string why = refusedValue(sweep.values[v]); !why.empty())
          return refusedLine(program.name, o.name, sweep.range ? sweep.texts[v] : text, why);
    } else if (slot.present) {
      if (std::string why = readSlot(o, text, slot); !why.empty())
        return refusedLine(program.name, o.name, text, why);
      if (o.kind == OptionKind::Number || o.kind == OptionKind::Whole)
        if (std::string why = refusedValue(slot.number); !why.empty())
          return refusedLine(program.name, o.name, text, why);
    }
    // Pushed for every option, swept or not, so that slots, sweeps and the command's options share
    // one index.
    slots.push_back(std::move(slot));
    sweeps.push_back(std::move(sweep));
  }

  // The designs of a sweep: every value of the first swept option, and within each every
  // value of the next.
  double count = 1;
  bool sweep = false;
  for (size_t i = 0; i < sweeps.size(); ++i) {
    if (!sweeps[i].range) continue;
    count *= static_cast<double>(sweeps[i].values.size());
    if (count > maxSweepDesigns)
      return refusedLine(program.name, chosen->options[i].name, slots[i].text,
                         (sweep ? "with the values before it " : "") + designCount(count));
    sweep = true;
  }
  std::vector<Given> designs;
  designs.reserve(static_cast<size_t>(count));
  std::vector<size_t> at(sweeps.size(), 0);
  // `at` works like an odometer. With sweeps of 2 and 3 values it runs 0 0, 0 1, 0 2, 1 0, 1 1, 1
  // 2, then wraps everywhere and the loop ends. Without a range no index moves, so there is one
  // design and `designs` is never empty.
  for (bool more = true; more;) {
    std::vector<Given::Slot> design = slots;
    for (size_t i = 0; i < sweeps.size(); ++i)
      if (sweeps[i].range) {
        design[i].number = sweeps[i].values[at[i]];
        design[i].text = sweeps[i].texts[at[i]];
      }
    designs.emplace_back(std::move(design));
    // The last swept option turns fastest.
    more = false;
    // Goes from the last option back: one that has a value left moves on and stops the search, one
    // that is used up returns to 0 and carries to the option before it.
    for (size_t i = sweeps.size(); i-- > 0 && !more;) {
      if (!sweeps[i].range) continue;
      if (++at[i] < sweeps[i].values.size())
        more = true;
      else
        at[i] = 0;
    }
  }
  // The first design answers for all of them, provided that output and format are options that do
  // not sweep.
  const Given& first = designs.front();
  if (first.has("output")) {
    OutputFile file(first.text("output"));
    int status = chosen->run(designs, sweep, [&file](std::string_view text) { file.write(text); });
    // Closed explicitly when the run succeeded, because this is where a late write error can still
    // change the status. After a failed run an unopened file is not created.
    if (status == 0) file.close();
    return status;
  }
  // A PDF or PNG written onto the screen would be bytes that the terminal acts on.
  std::string_view format = first.choiceName("format");
  if (isatty(STDOUT_FILENO) && std::find(chosen->binaryFormats.begin(), chosen->binaryFormats.end(),
                                         format) != chosen->binaryFormats.end())
    return refusedLine(program.name, "format", format,
                       "is not written onto a terminal: give --output FILE, or send standard "
                       "output to a file or a pipe");
  // The first design goes out at once, so that a pipe has it while the rest are worked out;
  // after it the standard library's buffer gathers the designs into whole blocks.
  bool flushed = false;
  // `flushed` outlives the single call, as the callback may be called many times and must tell the
  // first text from the rest.
  int status = chosen->run(designs, sweep, [&flushed](std::string_view text) {
    if (!flushed) {
      toStandardOutput(text);
      flushed = true;
    } else if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
      throw OutputLost{errno};
    }
  });
  // The last texts may still be in the buffer, so without this a failed write could end with a
  // successful status.
  if (std::fflush(stdout) != 0) throw OutputLost{errno};
  return status;
}

// Status 70 is for faults of the program itself, as opposed to 2 for what the user typed.
int failed(std::string_view program, const std::string& why) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), why.c_str());
  return 70;
}

}  // namespace

// No exception leaves this function, so the caller has just the empty result and the status to
// deal with. Without arguments CLI11 is not set up at all.
std::optional<int> runCommandLine(int argc, const char* const* argv, const Program& program) {
  if (argc <= 1) return std::nullopt;
  try {
    return commandLine(argc, argv, program);
  } catch (const OutputLost& lost) {
    std::string where = lost.where.empty() ? "" : " to " + shownArgument(lost.where);
    std::fprintf(stderr, "%.*s: cannot write the design%s: %s\n",
                 static_cast<int>(program.name.size()), program.name.data(), where.c_str(),
                 std::strerror(lost.error));
    return 74;
  } catch (const std::bad_alloc&) {
    return failed(program.name, "out of memory");
  } catch (const std::exception& e) {
    return failed(program.name, std::string("internal error: ") + e.what());
  } catch (...) {
    return failed(program.name, "internal error");
  }
}

}  // namespace console::cli

/*
 * Builds the formats manual as one string of roff source. formatsManual joins the fixed texts with
 * the parts drawn from the declarations, in page order, and commandSection writes a command's
 * options, keys, tables and examples through the smaller helpers. Text from the declarations
 * passes through roffText before it is added, while the fixed texts are roff already and go in as
 * they stand. The helpers end what they write with a line end where a roff request may follow,
 * since a request counts only at the start of a line.
 */
#include "tools/formats_manual.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace suite_tools {

namespace cli = console::cli;

namespace {

// The date of the page's last change in what it says beyond the declarations.
constexpr std::string_view pageDate = "2026-12-25";

// What a key's last word means when it is a unit.
struct Unit {
  // `suffix` is compared with what follows the last underscore of a key, so it is written without
  // one.
  std::string_view suffix, meaning;
};
// The page lists units in this order, leaving out those that no key uses. A key that ends in a new
// unit needs a row here, or the page will not explain its ending.
constexpr Unit units[] = {
    {"hz", "hertz"},
    {"khz", "kilohertz"},
    {"mhz", "megahertz"},
    {"mm", "millimetres"},
    {"cm", "centimetres"},
    {"m", "metres"},
    {"in", "inches"},
    {"ft", "feet"},
    {"ohm", "ohms"},
    {"deg", "degrees"},
    {"db", "decibels"},
    {"dbd", "decibels over a half-wave dipole"},
    {"dbi", "decibels over an isotropic radiator"},
    {"pf", "picofarads"},
    {"nf", "nanofarads"},
    {"uf", "microfarads"},
    {"nh", "nanohenries"},
    {"uh", "microhenries"},
    {"mh", "millihenries"},
    {"s", "seconds"},
    {"min", "minutes"},
    {"h", "hours"},
    {"utc", "a time in UTC"},
    {"pct", "per cent"},
};

// "frequency_mhz" gives "mhz". A key without an underscore gives an empty suffix, which matches no
// unit, so a key that is just "m" is not taken for metres.
std::string_view suffixOf(std::string_view key) {
  size_t underscore = key.rfind('_');
  return underscore == std::string_view::npos ? std::string_view() : key.substr(underscore + 1);
}

// One code point of UTF-8 text from `at`, which it moves past it.
unsigned codePoint(std::string_view text, size_t& at) {
  // The cast matters where char is signed: a byte such as 0xCE would otherwise be negative and
  // fail the range tests below.
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned c = byte(at++);
  // The first byte tells how many bytes follow, and the mask keeps its share of the bits. For CE
  // A9, one follows: 0xCE & 0x1F is 0x0E, shifted by six it is 0x380, and with the 0x29 of the
  // second byte it is 0x3A9.
  int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  c &= more == 3 ? 0x07 : more == 2 ? 0x0F : more == 1 ? 0x1F : 0x7F;
  // Stops at the end of the text or at a byte that does not continue the character, so a sequence
  // cut short is not read past its end. The first byte is consumed in any case, which keeps
  // roffText's loop moving.
  for (; more > 0 && at < text.size() && (byte(at) & 0xC0) == 0x80; --more)
    c = (c << 6) | (byte(at++) & 0x3F);
  return c;
}

// Lines of a paragraph joined into one text; an empty line starts a new paragraph.
std::string paragraphs(std::string_view text) {
  // `line` gathers a whole paragraph before it is escaped, so a source line that happens to start
  // with a full stop in mid-paragraph needs no guard. "a\n  b\n\nc" becomes "a b", ".PP" and "c",
  // each on a line.
  std::string out, line;
  auto flush = [&] {
    if (!line.empty()) out += roffText(line) + "\n";
    line.clear();
  };
  // `<=` allows one more turn with an empty piece when the text ends in a line end; the test of
  // `end` below keeps that turn from adding a paragraph break.
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string_view piece = text.substr(start, end - start);
    size_t first = piece.find_first_not_of(' ');
    if (first == std::string_view::npos) {
      flush();
      if (!out.empty() && end < text.size()) out += ".PP\n";
    } else {
      line += (line.empty() ? "" : " ") + std::string(piece.substr(first));
    }
    start = end + 1;
  }
  flush();
  // A blank line before the end leaves a break with nothing after it, and commandSection adds its
  // own break next.
  if (out.ends_with(".PP\n")) out.erase(out.size() - 4);
  return out;
}

// A command as its user types it: "tavik zepp", or "orva".
std::string commandWords(const cli::Program& program, const cli::CommandEntry& command) {
  std::string words(program.name);
  if (!command.name.empty()) words += " " + std::string(command.name);
  return words;
}

std::string kindOf(const cli::Option& option) {
  // Without a default label, a compiler can warn when a new kind has no case here.
  switch (option.kind) {
    case cli::OptionKind::Number: return "A number";
    case cli::OptionKind::Whole: return "A whole number";
    case cli::OptionKind::Choice: return "One of the names below";
    case cli::OptionKind::Text: return "Text";
    case cli::OptionKind::Flag: return "No value";
  }
  return {};
}

// The text as a sentence: its first letter a capital, a full stop at its end.
std::string sentence(std::string_view text) {
  // Final stops are removed before one is added, so a help text may be declared with or without
  // one: "paper size" and "paper size." both give "Paper size."
  std::string out(text);
  while (out.ends_with('.')) out.pop_back();
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out + ".";
}

std::string optionItem(const cli::Option& option) {
  // .TP takes the next line as the item's label and what follows as its body, so the name has to
  // come directly after it.
  std::string text = ".TP\n";
  std::string value = valueName(option);
  if (value.empty())
    text += ".B " + roffText("--" + std::string(option.name)) + "\n";
  else
    text += ".BI " + roffText("--" + std::string(option.name)) + " \" " + roffText(value) + "\"\n";
  // One sentence a line, as roff spaces sentences.
  text += roffText(sentence(option.help)) + "\n";
  // A number that sweeps and has a default of 50 reads "A number, or first:last[:step] for a
  // sweep; 50 when it is not given." A default is shown in place of whether the option is
  // required.
  std::string kind = kindOf(option);
  if (option.sweeps) kind += ", or first:last[:step] for a sweep";
  if (!option.byDefault.empty())
    kind += "; " + std::string(option.byDefault) + " when it is not given";
  else
    kind += option.required ? "; required" : "; it may be left out";
  text += roffText(sentence(kind)) + "\n";
  if (option.choices.empty()) return text;
  // .RS and .RE indent the choices, so that their items sit under the option instead of beside it.
  text += ".RS\n";
  for (const cli::Choice& c : option.choices) {
    text += ".TP\n.B " + roffText(c.name) + "\n";
    std::string help(c.help);
    if (!c.alias.empty())
      help += std::string(help.empty() ? "" : "; ") + "also " + std::string(c.alias);
    // Reached when a choice has neither help nor alias; such a choice is taken to name one of the
    // command's tables. An alias alone gives "also" and the alias.
    if (help.empty()) help = "the table of that name, below";
    text += roffText(help) + "\n";
  }
  return text + ".RE\n";
}

// Key and meaning take exactly one line each, and the test of the built page reads the meaning
// from the line after its key.
std::string fieldItems(const std::vector<cli::Field>& fields) {
  std::string text;
  for (const cli::Field& f : fields)
    text += ".TP\n.B " + roffText(f.key) + "\n" + roffText(f.meaning) + "\n";
  return text;
}

// "frequency_mhz and height_ft"
std::string keyList(const std::vector<std::string_view>& keys) {
  // The last pair is joined by "and", the others by commas: three keys read "a, b and c", one
  // stands alone.
  std::string list;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i != 0) list += i + 1 == keys.size() ? " and " : ", ";
    // The font changes are added outside roffText, which would turn their backslashes into printed
    // ones.
    list += "\\fB" + roffText(keys[i]) + "\\fR";
  }
  return list;
}

// A command line as the page shows it: lines of at most 70 columns (the page indents them),
// broken before an option and continued with a backslash, as a shell takes them.
std::string exampleLines(std::string_view line) {
  // Widths are counted on the plain text, before escaping, because `\-` takes two characters in
  // the source but one column on the page.
  constexpr size_t width = 70;
  std::string text, current;
  for (size_t start = 0; start < line.size();) {
    // The search starts one past `start` because a later piece begins with the very " --" that was
    // found; from `start` itself it would find the same place again and never move on.
    size_t next = line.find(" --", start + 1);
    std::string_view piece =
        line.substr(start, next == std::string_view::npos ? next : next - start);
    // The 2 leaves room for the space and backslash that end a broken line. A piece is not split,
    // so one longer than the width still goes out whole.
    if (!current.empty() && current.size() + piece.size() + 2 > width) {
      text += roffText(current) + " \\e\n";
      // Three spaces, and the one that the next piece starts with, indent the continuation by
      // four.
      current = "   ";
    }
    current += piece;
    start = next == std::string_view::npos ? line.size() : next;
  }
  return text + roffText(current) + "\n";
}

std::string commandSection(const cli::Program& program, const cli::CommandEntry& command) {
  std::string words = commandWords(program, command);
  std::string text = ".SS \"" + roffText(words) + "\"\n";
  if (!command.summary.empty()) text += roffText(sentence(command.summary)) + "\n.PP\n";
  text += paragraphs(command.about);
  text += ".PP\nOptions:\n";
  for (const cli::Option& o : command.options) text += optionItem(o);

  // The first schema describes the design's own rows and must exist, since front() of an empty
  // vector is undefined. The loop over tables below therefore starts at 1.
  const cli::TableSchema& own = command.schema.front();
  text += ".PP\nKeys, in their order in CSV and JSON";
  text += own.oneRow ? " (one row a design):\n" : " (a row for each line of the design's table):\n";
  text += fieldItems(own.fields);
  std::vector<std::string_view> inputs;
  // `inputs` runs parallel to `fields`: entry i tells whether field i echoes an option. Those keys
  // are named again for each table, as its CSV rows start with them.
  for (size_t i = 0; i < own.fields.size(); ++i)
    if (own.inputs[i]) inputs.push_back(own.fields[i].key);
  for (size_t t = 1; t < command.schema.size(); ++t) {
    const cli::TableSchema& table = command.schema[t];
    text += ".PP\nThe table \\fB" + roffText(table.name) +
            "\\fR: in JSON an array of objects under the key \\fB" + roffText(table.key) +
            "\\fR of each design's object; in CSV, with \\fB\\-\\-table " + roffText(table.name) +
            "\\fR, a row for each of its lines, ";
    text += inputs.empty() ? std::string("with these keys:\n")
                           : "the options its design was made from (" + keyList(inputs) +
                                 ") first, then these keys:\n";
    text += fieldItems(table.fields);
  }
  if (!command.examples.empty()) {
    // .EX turns off the filling of lines until .EE, which keeps the breaks that exampleLines
    // chose. The examples hold what follows the command's words, so these are put in front.
    text += ".PP\nFor example:\n.PP\n.EX\n";
    for (std::string_view e : command.examples) text += exampleLines(words + " " + std::string(e));
    text += ".EE\n";
  }
  return text;
}

std::string upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values other than EOF, hence the unsigned char parameter.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The part of the page that does not come from the declarations.
constexpr std::string_view description = R"(.SH DESCRIPTION
Given options on its command line, a program of the antenna suite shows no page: it
writes a design to standard output and ends.
This page lists every command of every program, its options, and each key of what it
writes, in order.
It is made from the programs' own declarations of their commands when the suite is
built, so it lists every key they write and nothing else.
.IB program " " command " \-\-help"
lists the options of a command in short.
.PP
.B \-\-format report
(the default) writes the report: the page or the printout that the program shows for the
same answers, byte for byte.
.B \-\-format csv
and
.B \-\-format json
write the figures, with the same keys in the same order and the same values.
A command may have formats of its own beside these, listed under its
.BR \-\-format ;
one that writes bytes a terminal would act on (a PDF, a PNG) is not written onto a
terminal.
.B \-\-output
.I file
writes to the file in place of standard output; the file is made once the designs are
known to be good, so a refused design leaves none behind.
.SS Values
Every value is a number, or a short text code that the key's meaning lists, or beside a
code its display name (a
.B band_name
beside its
.BR band ).
A number holds nothing but the number: no padding, no unit, no text of the page.
A figure that the design computes is written with every digit it has (the page may round
or cut it for show); an option is echoed as it was given.
A key ends in its unit, as the list below says; a key without a unit is a ratio (such as
a VSWR or a velocity factor), a count or a code.
Metric and English figures are both written, whatever
.B \-\-units
says: that option chooses only how the options are read.
.PP
Every run of a command writes the same keys.
A figure that does not apply to a design is
.B null
in JSON and an empty field in CSV; its key is never left out.
.SS Units
)";

// Added to the page without roffText, so backslashes and leading full stops here are live roff:
// `\c` joins the next line without a space, making first:last[:step] of two lines. In the refused
// sweep, six steps of 0.3 from 144 reach 145.8 and a seventh would pass 146 at 146.1.
constexpr std::string_view shapes = R"(.SS JSON
One design is one object of its keys, in order.
A sweep, and a command whose design is a table of rows, write an array of such objects,
in the order of the designs.
A table within a design (such as the elements of a Yagi) is an array of objects under its
own key, after the design's keys.
The text ends with a line end.
.SS CSV
A header of the keys, then a row for each design (for each line of a command whose design
is a table of rows), fields separated by commas, each line ended by LF.
A field holding a comma, a quote or a line end is quoted as RFC 4180 says.
The header is written once, before the first design of a sweep.
.B \-\-table
.I name
writes the rows of a design's table in place of the design's own: each starts with the
keys of the options its design was made from, so that the rows of a sweep can be told
apart.
.SS Sweeps
An option that sweeps also takes
.IB first : last\c
.RI [: step ]
(a step of 1 when it is left out) and gives a design for each value, from the first to
the last.
The steps must land on the last value exactly, counted in the finest decimal given:
.B 144:146:0.5
gives 144, 144.5, ..., 146, and
.B 144:146:0.3
is refused, since its steps end at 145.8.
A step of 0 or below, a last value below the first, and a sweep of more than 10000
designs are refused too; an option of a whole number takes only whole numbers for all
three.
Each design echoes its own value of the sweep, as its shortest decimal
.RB ( 144.1 ,
not 144.09999).
With two or more swept options, every value of the first is taken with every value of
the next, the last option turning fastest; the designs together must not be more than
10000.
Every design of a sweep is checked before anything is written, so a refused one leaves
standard output empty.
)";

// Starts with a request, so the last program's section before it has to end with a line end.
constexpr std::string_view ending = R"(.SH "EXIT STATUS"
.TP
.B 0
The design is written; a warning, if any, is one line on standard error.
.TP
.B 1
The program's data file cannot be used.
.TP
.B 2
An unknown option, a stray argument, a missing option or a value refused: one line on
standard error that names the option and the value, and nothing on standard output.
.TP
.B 70
An internal error.
.TP
.B 74
The design could not be written.
.SH ENVIRONMENT
.TP
.B SOURCE_DATE_EPOCH
When set to a number of seconds since 1970, a report is dated by it (in UTC) instead of
by the clock, so that it can be made again byte for byte.
)";

}  // namespace

std::string valueName(const cli::Option& option) {
  // An empty result makes optionItem print the option's name alone, without an argument.
  if (option.kind == cli::OptionKind::Flag) return {};
  // A choice with a declared value name shows that; otherwise its names are joined, as in
  // "report|csv|json".
  if (option.kind != cli::OptionKind::Choice || !option.value.empty())
    return std::string(option.value);
  std::string names;
  for (const cli::Choice& c : option.choices)
    names += (names.empty() ? "" : "|") + std::string(c.name);
  return names;
}

std::string roffText(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    char c = text[at];
    // codePoint moves `at` past the whole character, so this branch skips the `++at` below. At
    // most six hex digits come out of four bytes, which with the brackets and the final null fits
    // the 16 characters.
    if (static_cast<unsigned char>(c) >= 0x80) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", codePoint(text, at));
      out += escape;
      continue;
    }
    ++at;
    // A bare '-' may be set as a hyphen, which a shell does not accept when an option is copied
    // from the page. A line end becomes a space because the result has to stay on one line, as a
    // label or a macro's argument.
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else if (c == '\n')
      out += ' ';
    else
      out += c;
  }
  // roff reads a '.' or a quote at the start of a line as a request; `\&` prints nothing and keeps
  // it text. It comes last, after the escapes, or its own backslash would be escaped.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

std::string formatsManual(const std::vector<cli::Program>& programs, std::string_view version) {
  std::string page =
      ".\\\" Made when the suite is built from the declarations of its commands: edit those.\n";
  // The arguments of .TH are title, section, date, source and manual; those with spaces are quoted
  // so that each counts as one.
  page += ".TH ANTENNA-SUITE-FORMATS 5 " + std::string(pageDate) + " \"Antenna Suite " +
          std::string(version) + "\" \"Antenna Suite\"\n";
  page +=
      ".SH NAME\nantenna-suite-formats \\- the command lines of the antenna suite, and the "
      "CSV and JSON they write\n";
  page += ".SH SYNOPSIS\n";
  for (const cli::Program& p : programs) {
    page += ".B " + roffText(p.name) + "\n";
    // The first command decides for the program: a nameless one means that options follow the
    // program's name directly.
    bool named = !p.commands.empty() && !p.commands.front().name.empty();
    if (named) page += ".I command\n";
    page += ".RI [ option ...]\n.RB [ \\-\\-format\n.IR report | csv | json ]\n.br\n";
  }
  page += description;

  // Gathered from all the commands before the list is written, since the units come ahead of the
  // sections that use them. Suffixes that are no unit, such as "name" from `band_name`, go in too
  // and are ignored.
  std::set<std::string_view> used;
  for (const cli::Program& p : programs)
    for (const cli::CommandEntry& c : p.commands)
      for (const cli::TableSchema& t : c.schema)
        for (const cli::Field& f : t.fields) used.insert(suffixOf(f.key));
  // Walks the table and not the set, whose alphabetical order would put "cm" ahead of "hz".
  for (const Unit& u : units)
    if (used.count(u.suffix))
      page += ".TP\n.B _" + roffText(u.suffix) + "\n" + roffText(u.meaning) + "\n";
  page += shapes;

  for (const cli::Program& p : programs) {
    page += ".SH " + roffText(upper(p.name)) + "\n";
    // Without commands there is no section to write, so one sentence stands in its place. A
    // program with a single nameless command does not come here.
    if (p.commands.empty()) {
      page += ".B " + roffText(p.name) + "\nhas no designs from the command line.\n";
      continue;
    }
    for (const cli::CommandEntry& c : p.commands) page += commandSection(p, c);
  }
  page += ending;
  page += ".SH \"SEE ALSO\"\n";
  // Each entry ends in a comma because the suite's own page, added after the loop, closes the
  // list.
  for (const cli::Program& p : programs) page += ".BR " + roffText(p.name) + " (1),\n";
  page += ".BR antenna\\-suite (7)\n";
  return page;
}

}  // namespace suite_tools

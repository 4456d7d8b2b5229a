/*
 * Writes a bash script as text: a function for the program, and the line that registers it with
 * `complete`. The script finds the current and previous words, picks a word list by command and by
 * previous word, drops options already given, and lets compgen match the rest. optionCases writes
 * the choice by previous word, and its result reaches the later steps in the shell variables
 * `words` and `options`.
 */
#include "tools/bash_completion.hpp"

#include <string_view>
#include <vector>

namespace suite_tools {

namespace cli = console::cli;

namespace {

// A quote cannot stand inside single quotes, so it closes the string, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'.
std::string quoted(std::string_view word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string joined(const std::vector<std::string>& words, std::string_view between) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : std::string(between)) + w;
  return out;
}

// What follows an option of the command, as cases of `prev`; `also` are the program's own
// options where the command has no name.
std::string optionCases(const cli::CommandEntry& command, const std::vector<std::string>& also,
                        std::string_view indent) {
  // A flag gets no case of its own: after it the `*` case offers the options again.
  std::string in(indent);
  std::string text = in + "case $prev in\n";
  std::vector<std::string> names, values, files;
  for (const cli::Option& o : command.options) {
    std::string name = "--" + std::string(o.name);
    names.push_back(name);
    if (o.kind == cli::OptionKind::Flag) continue;
    if (o.choices.empty()) {
      (o.value == "FILE" ? files : values).push_back(name);
      continue;
    }
    std::vector<std::string> choices;
    for (const cli::Choice& c : o.choices) choices.emplace_back(c.name);
    text += in + "  " + name + ") words=" + quoted(joined(choices, " ")) + " ;;\n";
  }
  // An empty list would leave a case without a pattern, which bash rejects as a syntax error.
  if (!files.empty()) {
    text += in + "  " + joined(files, "|") + ")\n";
    // compopt fails when the function is called outside a completion, so its error is dropped.
    text += in + "    compopt -o filenames 2>/dev/null\n";
    text += in + "    mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n";
    text += in + "    return 0\n";
    text += in + "    ;;\n";
  }
  if (!values.empty()) text += in + "  " + joined(values, "|") + ") return 0 ;;\n";
  names.insert(names.end(), also.begin(), also.end());
  // Only this case sets `options`, so the names of a choice are not thinned out later.
  text += in + "  *) words=" + quoted(joined(names, " ")) + "; options=1 ;;\n";
  return text + in + "esac\n";
}

std::string functionName(std::string_view program) {
  std::string name = "_antenna_suite_";
  for (char c : program) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace

std::string bashCompletion(const cli::Program& program) {
  std::string name(program.name), function = functionName(program.name);
  std::string text = "# bash completion for " + name +
                     ": its commands, their options and the names a choice takes.\n"
                     "# Made when the suite is built, from the declarations of its commands.\n\n";
  text += function + "() {\n";
  // For `--format=cs` the words are `--format`, `=` and `cs`: `prev` moves back to `--format`.
  // With the cursor just after the '=', `cur` is emptied and `prev` is right already.
  text += R"(  local cur=${COMP_WORDS[COMP_CWORD]} prev= command= words= options= word
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
  # bash splits --option=value at the '='.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD - 2]}
  fi
)";
  bool named = !program.commands.empty() && !program.commands.front().name.empty();
  if (named) {
    std::vector<std::string> commands;
    for (const cli::CommandEntry& c : program.commands) commands.emplace_back(c.name);
    // While the first word is being typed `command` stays empty, which selects the '' case below.
    text += "  ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}\n";
    text += "  case $command in\n";
    for (const cli::CommandEntry& c : program.commands) {
      text += "    " + quoted(c.name) + ")\n";
      text += optionCases(c, {"--help"}, "      ");
      text += "      ;;\n";
    }
    text += "    '')\n";
    text += "      words=" + quoted(joined(commands, " ")) + "\n";
    text += "      [[ $cur == -* ]] && words='--help --version'\n";
    text += "      ;;\n";
    text += "    *) return 0 ;;\n";
    text += "  esac\n";
  } else if (!program.commands.empty()) {
    text += optionCases(program.commands.front(), {"--help", "--version"}, "  ");
  } else {
    text += "  words='--help --version'\n";
  }
  // The spaces around `words` make whole words match, and the word at the cursor is not among
  // those removed.
  text += R"(  # An option is given once: those on the line already are not offered again.
  if [[ $options ]]; then
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
      words=" $words "
      words=${words/ "${word%%=*}" / }
    done
  fi
)";
  // The `--` stops compgen from reading a `cur` such as `--f` as its own option.
  text += "  mapfile -t COMPREPLY < <(compgen -W \"$words\" -- \"$cur\")\n";
  text += "}\n";
  text += "complete -F " + function + " " + name + "\n";
  return text;
}

}  // namespace suite_tools

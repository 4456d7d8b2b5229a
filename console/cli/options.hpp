// What every program's command line shares below its commands: how an argument is shown in a
// message, and standard output written as it comes.
#pragma once

#include <string>
#include <string_view>

namespace console {

// An argument as one line of a message can show it: control characters and bytes that are
// not UTF-8 as \xNN.
std::string shownArgument(std::string_view arg);
// Whether a text is UTF-8 without a control character (C0, DEL or C1): what a typed line holds.
bool printableText(std::string_view text);

// Standard output of a design, written and flushed as it comes, so that a sweep is never held
// whole and a pipe has its first design at once. A text that cannot be written ends the
// command: OutputLost, with the errno, ends it with status 74.
struct OutputLost {
  int error;
  std::string where = {};  // the file, when not standard output
};
void toStandardOutput(std::string_view text);

}  // namespace console

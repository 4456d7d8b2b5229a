// The report of the command line as text: the lines of its hard copy, what channel 1 sends a
// printer less its CRs and form feeds.
#pragma once

#include "console/screen/text_target.hpp"

namespace quendral {

using PrintedLines = console::TextTarget;

}  // namespace quendral

// The pages of the design report, each a writer of a design worked out in full: its lines go
// to `out`, output channel 1 (the screen or the printer chosen for the report) or, for the
// command line, the printed lines; its few screen-only lines go to `screen`, when there is
// one. The report's questions are the screens' (report.cpp), asked between the pages.
#pragma once

#include <string>

#include "console/screen/print_target.hpp"
#include "console/screen/text_target.hpp"
#include "quendral/design.hpp"

namespace quendral {

// The date and time that head the design details.
struct ReportStamp {
  std::string date;  // "12-23-2026"
  std::string time;  // "14:05:09"
};

void DesignDetailsPage(console::PrintTarget& out, console::PrintTarget* screen,
                       const RunValues& run, const ReportStamp& stamp);
void ElementLengthPage(console::PrintTarget& out, const RunValues& run);
// Mounting 1: the heading printed before the protrusion page's explanation and questions.
void ProtrusionHeading(console::PrintTarget& out);
// Printed before the bushing question: the two blank lines of the question in inches (on
// channel 1), or of the question in mm (on the screen only).
void ProtrusionLeadIn(console::PrintTarget& out, console::PrintTarget* screen, UnitSystem units);
// After the bushing question: its own heading, the bushing and the protrusions.
void ProtrusionPage(console::PrintTarget& out, const RunValues& run);
void ElementSpacingPage(console::PrintTarget& out, console::PrintTarget* screen,
                        const RunValues& run);
void ProgressiveSpacingPage(console::PrintTarget& out, const RunValues& run);
// Printed right after the progressive spacing page.
void BoomLengthPage(console::PrintTarget& out, const RunValues& run);

// Every page as the hard copy has them when each question asks for the next: the report of
// the command line.
void PrintedReport(console::TextTarget& out, const RunValues& run, const ReportStamp& stamp);
// The same through the general print target (for tests: it must print the same lines).
void PrintedReport(console::PrintTarget& out, const RunValues& run, const ReportStamp& stamp);

}  // namespace quendral

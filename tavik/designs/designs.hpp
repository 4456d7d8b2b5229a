// The design screens of the main menu: the wire arrays and the log-periodic Yagi.
#pragma once

#include "console/write_console.hpp"
#include "tavik/page.hpp"

namespace tavik {

void ExtendedDoubleZeppScreen(console::WriteConsole& con, DesignState& state);
void ThreeHalfWavesScreen(console::WriteConsole& con, DesignState& state);
void LazyHScreen(console::WriteConsole& con, DesignState& state);
void ZlSpecialScreen(console::WriteConsole& con, DesignState& state);
void BobtailCurtainScreen(console::WriteConsole& con, DesignState& state);
void BruceArrayScreen(console::WriteConsole& con, DesignState& state);
void SterbaCurtainScreen(console::WriteConsole& con, DesignState& state);
void DipoleCurtainScreen(console::WriteConsole& con, DesignState& state);
void TwoElementQuadScreen(console::WriteConsole& con, DesignState& state);
void LogPeriodicYagiScreen(console::WriteConsole& con, DesignState& state);

}  // namespace tavik

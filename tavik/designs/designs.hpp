// The design screens of the main menu: the wire arrays, the log-periodic Yagi, the wire
// Yagis, the rhombic and the linear-loaded vertical.
#pragma once

#include "console/dialects/write_console.hpp"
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
void WireYagiScreen(console::WriteConsole& con, DesignState& state);
void ShortYagiScreen(console::WriteConsole& con, DesignState& state);
void RhombicScreen(console::WriteConsole& con, DesignState& state);
void LinearLoadedVerticalScreen(console::WriteConsole& con, DesignState& state);

}  // namespace tavik

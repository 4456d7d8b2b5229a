// The quarter-wave matching section between a source and a load.
#pragma once

#include <cmath>

namespace tavik {

// Zt = sqrt(Zl * Zo), in ohms.
inline double matchingImpedance(double loadOhms, double sourceOhms) {
  return std::sqrt(loadOhms * sourceOhms);
}

}  // namespace tavik

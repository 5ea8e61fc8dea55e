#pragma once

#include <vector>

#include "tools/disco/Necessidades.h"

namespace tz::disco {

// The files the game opens from its two folders, with every frame it selects by name.
void AcrescentaJogo(std::vector<Necessidade>& n);

}  // namespace tz::disco

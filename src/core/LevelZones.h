#pragma once

namespace game::LevelZones {

// Levels are grouped into zones of `zoneLength` consecutive numbers, counting from level 1:
// levels 1..Z are zone 0, Z+1..2Z zone 1. Environments and colours change at the same levels,
// so both read the zone from here. A zone length of 0 or less makes every level zone 0; so does a level below 1.
constexpr int ZoneIndex(int levelNumber, int zoneLength) {
    return zoneLength > 0 && levelNumber > 0 ? (levelNumber - 1) / zoneLength : 0;
}

// Whether a zone begins at the level; with no zone length only level 1 begins one, and no
// level below 1 does.
constexpr bool IsZoneStart(int levelNumber, int zoneLength) {
    if (levelNumber < 1) return false;
    return zoneLength > 0 ? (levelNumber - 1) % zoneLength == 0 : levelNumber == 1;
}

}  // namespace game::LevelZones

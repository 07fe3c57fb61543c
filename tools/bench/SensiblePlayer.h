#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

class PlantV3Host;

enum class PlayStyle { NaturalBlind, NaturalPeeking, Precision, Extreme };
ENUM_NAMES(PlayStyle, NaturalBlind, NaturalPeeking, Precision, Extreme)

// Plays the host's new run until it is settled, as someone would who knows the odds and sees only the open cards.
void PlaySensibly(PlantV3Host& host, PlayStyle style);

}  // namespace sprout

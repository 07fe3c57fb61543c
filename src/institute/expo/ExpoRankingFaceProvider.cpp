#include "institute/expo/ExpoRankingFaceProvider.h"

/*
 * Offers the camera registration while only forward declaring the registry it fills.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCameras(TypeRegistry& types);

}  // namespace sprout

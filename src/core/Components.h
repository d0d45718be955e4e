/*
 * Declares the core registration, with the registry only forward-declared to spare includers its
 * header.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterCore(engine::Registry& registry);

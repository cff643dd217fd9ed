/*
 * Applies the engine's heap setup before app::Main runs the whole program.
 */
#include "app/app.h"
#include "engine/core/heap.h"

int main(int argc, char** argv) {
    engine::KeepHeapLean();
    return app::Main(argc, argv);
}

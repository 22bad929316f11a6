// varur-bake: turns the sources in Assets/ into the files that the game reads.

#include <fmt/core.h>

#include "Tools/bake/Steps.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: varur-bake SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        Bake::Bakery bakery(argv[1], argv[2]);
        Bake::CopyFiles(bakery);
        Bake::Tables(bakery);
        Bake::BakeSprites(bakery);
        Bake::BakeTextures(bakery);
        Bake::BakeFonts(bakery);
        return bakery.Run() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "varur-bake: {}\n", error.what());
        return 1;
    }
}

/*
 * Declares one bakery step that reads all sheets and .po files together, since a cell may use the
 * keys of other tables, and writes a file for each name that BakedTableFiles() gives.
 */
#include "Tools/bake/Steps.h"
#include "Tools/bake/tables/TableBaker.h"

namespace Bake {

void Tables(Bakery& bakery) {
    const Path folder = "Table";
    std::vector<Path> inputs = bakery.List(folder, ".csv");
    for (Path& language : bakery.List(folder, ".po")) inputs.push_back(std::move(language));

    // Taken before the baker's own path joins the inputs, so that it is not read as a source.
    std::vector<std::string> sourceNames(inputs.begin(), inputs.end());
    std::vector<Path> outputs;
    for (const std::string& name : BakedTableFiles(sourceNames)) outputs.push_back(folder / name);

    // The schemas are compiled into the baker, so a new baker bakes anew.
    inputs.push_back(std::filesystem::read_symlink("/proc/self/exe"));
    bakery.Add(outputs, inputs, [&bakery, folder, sourceNames] {
        TextFiles sources;
        for (const std::string& name : sourceNames) sources[name] = ReadFile(bakery.Source(name));
        for (const auto& [name, xml] : BakeTables(sources)) WriteFile(bakery.Output(folder / name), xml);
    });
}

}  // namespace Bake

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

/// Turns the sources in Assets/ into what the game reads. Steps declare jobs; the bakery runs those whose outputs are
/// out of date, side by side, and removes every baked file that no job makes any more.
class Bakery {
public:
    Bakery(Path sourceFolder, Path outputFolder);

    Path Source(const Path& relative) const { return m_sourceFolder / relative; }
    Path Output(const Path& relative) const { return m_outputFolder / relative; }
    /// The source files with one extension at any depth below `folder`, relative to the source folder and sorted.
    std::vector<Path> List(const Path& folder, std::string_view extension) const;

    /// Declares a job. `outputs` are relative to the output folder, `inputs` to the source folder unless they are
    /// absolute. `work` runs on a thread of its own when the outputs' folders exist, and throws when it fails.
    void Add(std::vector<Path> outputs, std::vector<Path> inputs, std::function<void()> work);

    /// False when a job failed; each failure is printed.
    bool Run();

private:
    struct Job {
        std::vector<Path> outputs;
        std::vector<Path> inputs;
        std::function<void()> work;
    };

    std::size_t Fingerprint(const Job& job) const;
    bool RunJob(const Job& job) const;
    void RemoveLeftovers() const;

    Path m_sourceFolder;
    Path m_outputFolder;
    std::vector<Job> m_jobs;
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);
/// Runs a program from the PATH, without a shell. Throws unless it ends with status 0.
void RunProgram(std::vector<std::string> arguments);

}  // namespace Bake

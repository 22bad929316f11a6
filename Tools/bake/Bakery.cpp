/*
 * Runs declared jobs on several threads and skips those already done. Add collects jobs, and Run
 * compares each job's fingerprint with the ledger of the previous run, does the work where it is
 * new or an output is missing, then tidies the output folder and writes a new ledger. A failed job
 * gets no ledger line, so it is tried again next time while the others still finish. All jobs must
 * be added before Run, because the workers read the job list without a lock.
 */
#include "Tools/bake/Bakery.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace Bake {

namespace fs = std::filesystem;

namespace {

/// Lists the fingerprints of the jobs whose outputs are up to date.
constexpr const char* kLedger = ".baked";

// A missing ledger gives an empty set, so every job runs.
std::set<std::size_t> ReadLedger(const Path& file) {
    std::ifstream in(file);
    std::set<std::size_t> fingerprints;
    for (std::size_t fingerprint = 0; in >> fingerprint;) fingerprints.insert(fingerprint);
    return fingerprints;
}

}  // namespace

Bakery::Bakery(Path sourceFolder, Path outputFolder)
    : m_sourceFolder(std::move(sourceFolder)), m_outputFolder(std::move(outputFolder)) {}

std::vector<Path> Bakery::List(const Path& folder, std::string_view extension) const {
    std::vector<Path> files;
    if (!fs::is_directory(Source(folder))) return files;
    for (const auto& file : fs::recursive_directory_iterator(Source(folder))) {
        if (file.path().extension() == extension) files.push_back(file.path().lexically_relative(m_sourceFolder));
    }
    // Directory iteration has no fixed order. Since the order of inputs enters the fingerprint,
    // unsorted lists could make finished jobs look new.
    std::ranges::sort(files);
    return files;
}

void Bakery::Add(std::vector<Path> outputs, std::vector<Path> inputs, std::function<void()> work) {
    // A changed baker may bake differently.
    inputs.emplace_back("/proc/self/exe");
    m_jobs.push_back({std::move(outputs), std::move(inputs), std::move(work)});
}

std::size_t Bakery::Fingerprint(const Job& job) const {
    std::string facts;
    for (const Path& output : job.outputs) facts += output.string();
    for (const Path& input : job.inputs) {
        std::error_code missing;
        // An input that cannot be read for its time does not throw here, because the error code
        // takes the failure; the job itself then reports it.
        facts += fmt::format("{} {}", input.string(),
                             fs::last_write_time(Source(input), missing).time_since_epoch().count());
    }
    return std::hash<std::string>()(facts);
}

bool Bakery::RunJob(const Job& job) const {
    try {
        for (const Path& output : job.outputs) fs::create_directories(Output(output).parent_path());
        job.work();
        return true;
    } catch (const std::exception& error) {
        // Add appends an input to every job, so front() exists even for a job declared without
        // one.
        fmt::print(stderr, "varur-bake: {}: {}\n", job.inputs.front().string(), error.what());
        return false;
    }
}

bool Bakery::Run() {
    fs::create_directories(m_outputFolder);
    const auto baked = ReadLedger(Output(kLedger));
    // One slot for each job lets the workers write without a lock. A slot that stays empty marks a
    // failure.
    std::vector<std::string> ledger(m_jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to exactly one worker.
        for (std::size_t i = next++; i < m_jobs.size(); i = next++) {
            const Job& job = m_jobs[i];
            const std::size_t fingerprint = Fingerprint(job);
            const bool present = std::ranges::all_of(job.outputs, [&](const Path& p) { return fs::exists(Output(p)); });
            if ((present && baked.contains(fingerprint)) || RunJob(job)) ledger[i] = fmt::format("{}\n", fingerprint);
        }
    };
    {
        // hardware_concurrency may return 0, hence the minimum of one. The threads join when this
        // block closes, so the ledger is complete before it is read below.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread(work);
    }
    // Must come before the new ledger is written: it checks for the old one, and deletes it too,
    // as no job lists it as an output.
    RemoveLeftovers();
    std::ofstream out(Output(kLedger));
    for (const std::string& line : ledger) out << line;
    return std::ranges::none_of(ledger, &std::string::empty);
}

void Bakery::RemoveLeftovers() const {
    // Only a folder that was baked into before is ours to tidy.
    if (!fs::exists(Output(kLedger))) return;
    std::set<Path> wanted;
    for (const Job& job : m_jobs) {
        for (const Path& output : job.outputs) wanted.insert(Output(output));
    }
    // Files are gathered first, so that the folder does not change while it is being walked.
    std::vector<Path> leftovers;
    for (const auto& file : fs::recursive_directory_iterator(m_outputFolder)) {
        if (file.is_regular_file() && !wanted.contains(file.path())) leftovers.push_back(file.path());
    }
    for (const Path& file : leftovers) fs::remove(file);
}

std::string ReadFile(const Path& file) {
    const std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream content;
    // An empty file sets the fail bit on `content`, but the result is still an empty string.
    content << in.rdbuf();
    return std::move(content).str();
}

void WriteFile(const Path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    // The flush brings out write errors, such as a full disk, while they can still be thrown.
    if (!(out << content).flush()) throw std::runtime_error("cannot write " + file.string());
}

void RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // These pointers lead into `arguments`, which must stay unchanged until the program is
    // started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + arguments[0] + "; is it installed?");
    }
    // The status is nonzero for an exit code other than 0 and also for a program ended by a
    // signal.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(arguments[0] + " failed");
}

}  // namespace Bake

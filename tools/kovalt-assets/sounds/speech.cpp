/*
 * Speaks text by running espeak-ng as a child process that writes a temporary WAV file. The file
 * is read back and deleted, and then the exit status and the decoded sound are checked. Calls can
 * run on several threads at once, since each uses its own file name.
 */
#include "tools/kovalt-assets/sounds/speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/assets/wav_decoder.h"

// POSIX leaves this declaration to the program; passing it on gives the child the same
// environment.
extern char** environ;

namespace kovalt::assets {

namespace {

// The process id separates concurrent runs, and the atomic counter separates threads and repeated
// calls within one run.
std::filesystem::path TempWav() {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("kovalt-assets-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".wav");
}

}  // namespace

std::vector<std::int16_t> Speak(const std::string& text, const Voice& voice, int& sampleRate) {
    const auto file = TempWav();
    const std::string speed = std::to_string(voice.wordsPerMinute), pitch = std::to_string(voice.pitch);
    // The "--" ends the options, so text beginning with a dash is still spoken.
    std::vector<std::string> args = {
        KOVALT_ESPEAK_NG, "-w", file.string(), "-v", voice.name, "-s", speed, "-p", pitch, "--", text};
    std::vector<char*> argv;
    // These pointers refer into args, which must not change until the child has been spawned. The
    // list ends with a null pointer, as posix_spawn expects.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error(std::string("cannot run espeak-ng at ") + KOVALT_ESPEAK_NG +
                                 " (run scripts/install-deps)");
    int status = 0;
    // The sound is complete only once the child has exited.
    waitpid(pid, &status, 0);
    std::ifstream in(file, std::ios::binary);
    // A file that could not be opened simply gives no bytes here.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Deleted before the checks below, so a failed call leaves no file behind either.
    std::filesystem::remove(file);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("espeak-ng failed to speak \"" + text + "\"");
    std::string error;
    auto clip = kovalt::DecodeWav(bytes, text, error);
    // Only mono is accepted, because callers treat the samples as a single channel.
    if (!clip || clip->channels != 1)
        throw std::runtime_error("espeak-ng gave an unreadable sound for \"" + text + "\": " + error);
    sampleRate = clip->sampleRate;
    return std::move(clip->samples);
}

}  // namespace kovalt::assets

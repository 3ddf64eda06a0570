/*
 * Builds the Host that ties a run to the operating system: files, environment variables, clock and
 * standard error. The input name is read when the Host is made, but files are opened only when the
 * core calls the stored functions. Reader and Writer are closures that share ownership of an open
 * File, so the stream lives as long as a copy of them does. System errors become exceptions whose
 * text is built from errno, which is why it must be read before another call can change it.
 */
#include "platform/host.hpp"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kelvoran {
namespace {

// A longer DD:IN is cut to this many bytes before it is opened.
constexpr std::size_t max_input_name = 1024;

// Keeps a variable that is not set (nullopt) apart from one set to an empty string.
std::optional<std::string> environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::string joined(std::span<char* const> arguments) {
    std::string text;
    const char* separator = "";
    for (const char* argument : arguments) {
        // The separator is empty before the first argument only: LL(80) and NOWARN give "LL(80)
        // NOWARN", and no arguments give an empty string.
        text.append(separator).append(argument);
        separator = " ";
    }
    return text;
}

std::tm local_time() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // localtime may return null, which gives a zeroed time, and its result lies in static storage,
    // so it is copied.
    return local != nullptr ? *local : std::tm{};
}

// Says what the last system call could not do, and why.
std::string cannot(const char* action, const std::string& name) {
    // Taken before the strings are built, since their allocations may change errno.
    const char* cause = std::strerror(errno);
    return std::string("cannot ") + action + " " + name + ": " + cause;
}

// An open file. Unbuffered, since the core reads and writes large blocks.
class File {
public:
    // Takes ownership of the stream, stdout included. setvbuf has to come before any other
    // operation on it.
    explicit File(std::FILE* stream) : stream_(stream) { std::setvbuf(stream, nullptr, _IONBF, 0); }

    std::FILE* stream() const { return stream_.get(); }
    // Releases the pointer first, so that the destructor does not close the stream again. Unlike
    // the destructor it reports failure. The stream is null afterwards, so nothing may be written
    // after this.
    bool close() { return std::fclose(stream_.release()) == 0; }

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> stream_;
};

std::optional<Reader> open_input(const std::string& name) {
    std::FILE* stream = std::fopen(name.c_str(), "rb");
    if (stream == nullptr) {
        return std::nullopt;
    }
    // std::function needs a callable that can be copied and File cannot be, hence the shared
    // pointer.
    return [file = std::make_shared<File>(stream), name](std::span<char> buffer) {
        const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), file->stream());
        // Bytes that came before an error are delivered first; the error is thrown only by a call
        // that got none. A count of 0 without an error is the end of the file.
        if (count == 0 && std::ferror(file->stream()) != 0) {
            throw Failure(cannot("read", name));
        }
        return count;
    };
}

Writer writer_on(std::FILE* stream, const std::string& name) {
    const auto file = std::make_shared<File>(stream);
    const auto write = [file, name](std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size()) {
            // EPIPE gets this far only because SIGPIPE is ignored. On a named file it is an
            // ordinary output failure.
            if (errno == EPIPE && file->stream() == stdout) {
                throw ReaderGone(cannot("write", name));
            }
            throw OutputFailure(cannot("write", name));
        }
    };
    const auto close = [file, name] {
        if (!file->close()) {
            throw OutputFailure(cannot("write", name));
        }
    };
    return {write, close, stream != stdout};
}

// Sees through links and other spellings, also of a file that is not there yet.
bool same_file(const std::string& one, const std::string& other) {
    namespace fs = std::filesystem;
    // Errors are dropped: a name that cannot be resolved counts as a different file. The test for
    // an empty path below keeps two failed resolutions from comparing equal.
    std::error_code ignored;
    const auto resolved = [&](const std::string& name) {
        return fs::weakly_canonical(fs::absolute(name, ignored), ignored);
    };
    return fs::equivalent(one, other, ignored) ||
           (!resolved(one).empty() && resolved(one) == resolved(other));
}

Writer open_listing_file(const std::string& name, const std::string& dd_in) {
    // Opening would empty the input: the file that will be read, or the one that was meant.
    if (same_file(name, dd_in.substr(0, max_input_name)) || same_file(name, dd_in)) {
        throw OutputFailure("DD:SYSPRINT names the input file: " + name);
    }
    // Mode "wb" empties an existing file, so the comparison with the input has to come first.
    std::FILE* stream = std::fopen(name.c_str(), "wb");
    if (stream == nullptr) {
        throw OutputFailure(cannot("open", name));
    }
    return writer_on(stream, name);
}

// A closed pipe or a limit on file sizes is to fail the write, not to kill the process.
void ignore_write_signals() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void report_failure(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed as the precision,
    // which must be an int.
    std::fprintf(stderr, "kelvoran: %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace

Host system_host(std::span<char* const> arguments) {
    ignore_write_signals();
    const std::string dd_in = environment("DD:IN").value_or("");
    // A name of blanks alone counts as no input named.
    const std::string input_name = dd_in.substr(0, max_input_name);
    return {
        .parameter_string = joined(arguments),
        .input_named = input_name.find_first_not_of(' ') != std::string::npos,
        .open_input = [input_name] { return open_input(input_name); },
        .open_listing =
            [dd_in] {
                // Looked up only when the listing is opened. If the variable is not set, the
                // listing goes to standard output.
                const auto name = environment("DD:SYSPRINT");
                return name ? open_listing_file(*name, dd_in)
                            : writer_on(stdout, "standard output");
            },
        .report_failure = report_failure,
        .now = local_time(),
    };
}

}  // namespace kelvoran

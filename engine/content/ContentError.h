#pragma once
// Errors in content files. The loaders throw these internally and hand them out as one-line
// messages naming the file, the actor and the field; no content error ever stops the program.
#include <stdexcept>
#include <string>

namespace veska {

// A complete one-line message: `content/levels/Demo.json: actor "Terminal1": member "X": ...`.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bad value inside a member: the path below the member ("[2].Target") and what is wrong.
class ValueError : public std::runtime_error {
public:
    ValueError(std::string path, const std::string& message) : std::runtime_error(message), path_(std::move(path)) {}
    const std::string& Path() const { return path_; }
    // Prefixes the path of an enclosing element or member.
    ValueError Within(const std::string& outer) const { return ValueError(outer + path_, what()); }

private:
    std::string path_;
};

// A piece of content as a message quotes it: in double quotes, with quotes and backslashes escaped,
// every byte that is not printable UTF-8 escaped (\n, \t, \x01 for C0 and DEL, \xc2\x9b for a C1
// control, \xff for a byte of no valid sequence) and text past 200 bytes cut to "..." between
// characters, so that an error stays one readable line whatever the terminal.
std::string Quote(const std::string& text);
// The same without the quotes, for a message that ends with the text it quotes.
std::string Escape(const std::string& text);
// The length of the printable UTF-8 character at `at` (a printable ASCII byte, or a shortest-form
// sequence of a code point past the C1 controls), 0 for anything Escape escapes.
size_t PrintableUtf8Length(const std::string& text, size_t at);
// True when every character of `text` is printable UTF-8: a message line may show it raw.
bool IsPrintableUtf8(const std::string& text);

// Reads a content file whole. Only a regular file of at most kMaxContentBytes is read: a directory,
// a device or a pipe is no content, and a size bound keeps a read bounded. False with `error` set
// to the one-line message ("content/levels/X.json: not a regular file").
constexpr size_t kMaxContentBytes = size_t(64) << 20;
bool ReadContentFile(const std::string& path, std::string& text, std::string& error);

// The file's name as messages show it: from its innermost enclosing folder named "content" on
// ("content/levels/Demo.json"), else as given. It names no particular content folder, so that
// engines with content folders of their own show their files alike.
std::string DisplayPath(const std::string& path);
// The build's content folder: where an engine looks unless it is given another one.
const std::string& ContentDir();

}  // namespace veska

#pragma once
// A JSON writer that writes as it goes, so that an answer with a million vertices never stands
// whole in memory. Its text is what QJsonDocument's indented form gives for the same values:
// four spaces a level, an object's members in the order of their keys (as QJsonObject keeps
// them), and numbers as QJsonValue writes them; except that an object begun with
// BeginLineObject stands on one line with all it holds, its members after ", " and its keys
// before ": ", the way a long list of alike rows reads best. Small parts may still be built as
// a QJsonValue and handed over whole.
#include <QJsonValue>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tesselo {

class TJsonWriter {
  public:
    // Writes one value: exactly one call of Object, Array, Number, String, Bool, Null or Value.
    using TPart = std::function<void(TJsonWriter&)>;
    struct TMember {
        std::string Key;
        TPart Write;
    };

    // Writes to out (not owned), through its file descriptor once what out holds is flushed;
    // the text is flushed by Finish or the destructor.
    explicit TJsonWriter(std::FILE* out);
    TJsonWriter(const TJsonWriter&) = delete;
    TJsonWriter& operator=(const TJsonWriter&) = delete;
    ~TJsonWriter();

    // An object; the members may come in any order and are written sorted by key. Leave a
    // member out rather than writing a null when the answer has no such part.
    void Object(std::vector<TMember> members);
    // An array of count elements, the i-th written by element(writer, i).
    void Array(std::size_t count, const std::function<void(TJsonWriter&, std::size_t)>& element);
    // The same text for an array of alike rows, a long one formatted by worker threads: rows
    // in chunks, each chunk into a writer of its own, written out in order while the next ones
    // are formatted. row must read only what stays unchanged meanwhile. A few chunks ahead at
    // most, so the memory stays that of a few chunks.
    void Rows(std::size_t count, const std::function<void(TJsonWriter&, std::size_t)>& row);
    // The threads Rows uses (0: none, every row on the caller's thread); by default one for
    // each processor.
    void SetRowThreads(unsigned threads) { rowThreads_ = threads; }
    static constexpr std::size_t ChunkRows = 512;
    // Room made at once for a chunk's text: a row of six exact numbers takes about 400 bytes.
    static constexpr std::size_t ChunkReserve = ChunkRows * 512;

    // The same, a step at a time, for parts written a million times: BeginObject, then Key
    // and one value for each member, keys in increasing order (std::logic_error otherwise),
    // then EndObject. Inside BeginArray and EndArray each value is an element.
    void BeginObject();
    // An object written on one line, all it holds included: {"a": 1, "b": [2, null]}. A row
    // of a long list this way takes a line instead of a screenful, and a third of the bytes.
    void BeginLineObject();
    void Key(std::string_view key);
    void EndObject();
    void BeginArray();
    void EndArray();
    void Number(double v);
    void String(std::string_view s);
    void Bool(bool b);
    void Null();
    // A part built with Qt's JSON classes (its objects' keys are already in order).
    void Value(const QJsonValue& v);
    // {"fraction": text, "value": value} as one value: the same text as BeginObject, Key,
    // String, Key, Number and EndObject give, written straight into the buffer, since an exact
    // answer has several for every vertex and every condition. text needs no escape (a
    // fraction's digits, sign and slash).
    void FractionObject(std::string_view text, double value);

    // Ends the document with the newline QJsonDocument gives it and flushes; false when the
    // output could not be written.
    bool Finish();

    // A number as QJsonValue writes it: whole numbers up to 2^53 as integers, others in the
    // shorter of the plain and the exponent form of their shortest round-trip digits.
    static std::string NumberText(double v);
    // The same, appended to out.
    static void AppendNumber(std::string& out, double v);
    // The same from first, which has room for NumberSize characters; returns the end.
    static char* NumberChars(char* first, double v);
    static constexpr std::size_t NumberSize = 32;

  private:
    // A writer whose text goes to the end of sink instead of a file (a chunk of Rows).
    explicit TJsonWriter(std::string* sink);
    // An object or array being written.
    struct TLevel {
        bool Object = false;
        bool Any = false;     // an element or member written already
        bool OneLine = false; // this level and all inside it on one line
        std::string LastKey;  // the order of an object's keys
    };
    // Room for n more bytes (n <= PieceSize), flushing first when the buffer lacks it; the
    // caller writes them and moves size_ on.
    char* Room(std::size_t n) {
        if (BufferSize - size_ < n) Flush();
        return buffer_.get() + size_;
    }
    void Put(std::string_view s);
    void Put(char c) {
        *Room(1) = c;
        ++size_;
    }
    void BeforeValue(); // the comma, line break and indent before an array's element
    void PutString(std::string_view s);
    void Indent(std::size_t depth);
    // A line break and the indent of depth (after a comma when one is asked for), as the text
    // that opens each member and element and closes each object and array.
    void NewLine(std::size_t depth, bool comma);
    void Open(bool object, bool oneLine = false);
    // True while the level being written stands on one line.
    bool OnOneLine() const { return depth_ > 0 && levels_[depth_ - 1].OneLine; }
    void Close(char bracket);
    void Flush();
    // Text already made (a chunk of rows), after what the buffer holds: a long one goes out
    // as it is rather than through the buffer.
    void Write(std::string_view text);
    // Bytes to the file (or the sink), after what the stream holds.
    void WriteOut(const char* at, std::size_t size);

    // Bytes held before they go out: 64 kB stays in the processor's cache while the kernel
    // copies it to the file; a 1 MB buffer made the kernel's copy several times slower.
    static constexpr std::size_t BufferSize = 1 << 16;
    static constexpr std::size_t PieceSize = 4096; // the most that one Room asks for

    std::FILE* out_ = nullptr;
    std::string* sink_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    // levels_[0, depth_) are open; the rest are kept with their key's storage for reuse, so
    // that a million objects allocate nothing.
    std::vector<TLevel> levels_;
    std::size_t depth_ = 0;
    bool keyWritten_ = false; // a key whose value comes next
    bool failed_ = false;
    unsigned rowThreads_;
};

} // namespace tesselo

#include "JsonWriter.h"
#include "Processors.h"
#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tesselo {

namespace {
// Indents are copied from here rather than built a space at a time.
constexpr std::size_t SpaceCount = 256;
constexpr auto Spaces = [] {
    std::array<char, SpaceCount> s{};
    s.fill(' ');
    return s;
}();

// Quote, backslash and the control characters are escaped; other bytes (UTF-8 included) are
// written as they are.
bool NeedsEscape(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
    });
}
} // namespace

// One row thread for each processor the process may run on: pinned to 2 of 15 processors, a
// thread for each of the 15 held 30 chunks ahead, 120 bytes for each of 100,000 vertices.
TJsonWriter::TJsonWriter(std::FILE* out)
    : out_(out), buffer_(new char[BufferSize]), rowThreads_(UsableProcessors()) {}

TJsonWriter::TJsonWriter(std::string* sink)
    : sink_(sink), buffer_(new char[BufferSize]), rowThreads_(0) {}

TJsonWriter::~TJsonWriter() {
    Flush();
}

void TJsonWriter::Put(std::string_view s) {
    while (!s.empty()) { // a long string in pieces, each within one Room
        const std::size_t part = std::min(s.size(), PieceSize);
        std::memcpy(Room(part), s.data(), part);
        size_ += part;
        s.remove_prefix(part);
    }
}

void TJsonWriter::Flush() {
    // Whole buffers go to the file descriptor in one write each: through the stream, every
    // other write would be a small one (the stream's own buffer filled first). What the stream
    // holds goes first.
    const std::size_t size = std::exchange(size_, 0);
    WriteOut(buffer_.get(), size);
}

void TJsonWriter::Write(std::string_view text) {
    if (text.size() < BufferSize - size_) { // a short text joins the buffer
        Put(text);
        return;
    }
    Flush(); // what the buffer holds goes first, then the text without a copy, in writes of
             // the buffer's size
    for (std::size_t at = 0; at < text.size(); at += BufferSize)
        WriteOut(text.data() + at, std::min(BufferSize, text.size() - at));
}

void TJsonWriter::WriteOut(const char* at, std::size_t left) {
    if (left == 0 || failed_) return;
    if (sink_ != nullptr) {
        sink_->append(at, left);
        return;
    }
    if (std::fflush(out_) != 0) {
        failed_ = true;
        return;
    }
    const int fd = fileno(out_);
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            return;
        }
        at += written;
        left -= std::size_t(written);
    }
}

bool TJsonWriter::Finish() {
    Put('\n');
    Flush();
    if (std::fflush(out_) != 0) failed_ = true;
    return !failed_;
}

void TJsonWriter::Indent(std::size_t depth) {
    for (std::size_t n = depth * 4; n > 0;) {
        const std::size_t part = std::min(n, SpaceCount);
        Put(std::string_view(Spaces.data(), part));
        n -= part;
    }
}

void TJsonWriter::NewLine(std::size_t depth, bool comma) {
    const std::size_t n = depth * 4;
    if (n > SpaceCount) { // deeper than the spaces at hand
        if (comma) Put(',');
        Put('\n');
        Indent(depth);
        return;
    }
    char* const at = Room(2 + n);
    at[0] = ',';
    at[comma ? 1 : 0] = '\n';
    std::memcpy(at + (comma ? 2 : 1), Spaces.data(), n);
    size_ += (comma ? 2 : 1) + n;
}

void TJsonWriter::BeforeValue() {
    if (depth_ == 0) return; // the document's one value
    TLevel& level = levels_[depth_ - 1];
    if (level.Object) {
        if (!keyWritten_) throw std::logic_error("JSON: a member's value without its key");
        keyWritten_ = false;
        return;
    }
    if (level.OneLine) {
        if (level.Any) Put(", ");
    } else {
        NewLine(depth_, level.Any);
    }
    level.Any = true;
}

void TJsonWriter::Open(bool object, bool oneLine) {
    BeforeValue();
    oneLine = oneLine || OnOneLine();
    if (depth_ == levels_.size()) levels_.emplace_back();
    TLevel& level = levels_[depth_++];
    level.Object = object;
    level.Any = false;
    level.OneLine = oneLine;
    level.LastKey.clear(); // keeps its storage
    Put(object ? '{' : '[');
}

void TJsonWriter::BeginObject() {
    Open(true);
}

void TJsonWriter::BeginLineObject() {
    Open(true, true);
}

void TJsonWriter::Key(std::string_view key) {
    if (depth_ == 0 || !levels_[depth_ - 1].Object || keyWritten_)
        throw std::logic_error("JSON: a key where a value belongs");
    TLevel& level = levels_[depth_ - 1];
    // QJsonObject keeps its keys sorted; so does this text.
    if (level.Any && !(std::string_view(level.LastKey) < key))
        throw std::logic_error("JSON: key " + std::string(key) + " out of order");
    const bool comma = level.Any;
    level.Any = true;
    level.LastKey.assign(key);
    keyWritten_ = true;
    // Comma, line break and indent (on one line: comma and space), the quoted key and ": " in
    // one piece, as a rule.
    const std::size_t indent = level.OneLine ? 0 : depth_ * 4, most = 2 + indent + key.size() + 4;
    if (indent > SpaceCount || most > PieceSize || NeedsEscape(key)) {
        if (level.OneLine) {
            if (comma) Put(", ");
        } else {
            NewLine(depth_, comma);
        }
        PutString(key);
        Put(": ");
        return;
    }
    char* const start = Room(most);
    char* at = start;
    if (comma) *at++ = ',';
    if (level.OneLine) {
        if (comma) *at++ = ' ';
    } else {
        *at++ = '\n';
        std::memcpy(at, Spaces.data(), indent);
        at += indent;
    }
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    std::memcpy(at, "\": ", 3);
    size_ += std::size_t(at + 3 - start);
}

void TJsonWriter::EndObject() {
    if (keyWritten_) throw std::logic_error("JSON: a key without its value");
    Close('}');
}

void TJsonWriter::BeginArray() {
    Open(false);
}

void TJsonWriter::EndArray() {
    Close(']');
}

void TJsonWriter::Close(char bracket) {
    if (depth_ == 0 || levels_[depth_ - 1].Object != (bracket == '}'))
        throw std::logic_error("JSON: a bracket that closes nothing");
    --depth_;
    if (!levels_[depth_].OneLine) NewLine(depth_, false);
    Put(bracket);
}

void TJsonWriter::FractionObject(std::string_view text, double value) {
    // The members one level in, the closing brace at this level.
    const std::size_t inner = (depth_ + 1) * 4, outer = depth_ * 4;
    constexpr std::string_view Fraction = "{\n", FractionKey = "\"fraction\": \"",
                               ValueKey = "\",\n", ValueName = "\"value\": ";
    const std::size_t most = Fraction.size() + FractionKey.size() + ValueKey.size() +
                             ValueName.size() + NumberSize + 2 + 2 * inner + outer + text.size();
    if (OnOneLine() && text.size() + 64 <= PieceSize) {
        BeforeValue();
        char* const start = Room(text.size() + 64);
        char* at = start;
        constexpr std::string_view Head = "{\"fraction\": \"", Middle = "\", \"value\": ";
        std::memcpy(at, Head.data(), Head.size());
        at += Head.size();
        std::memcpy(at, text.data(), text.size());
        at += text.size();
        std::memcpy(at, Middle.data(), Middle.size());
        at = NumberChars(at + Middle.size(), value);
        *at++ = '}';
        size_ += std::size_t(at - start);
        return;
    }
    if (most > PieceSize || inner > SpaceCount || OnOneLine()) { // deep, long or on one line
        Open(true);
        Key("fraction");
        String(text);
        Key("value");
        Number(value);
        EndObject();
        return;
    }
    BeforeValue();
    char* const start = Room(most);
    char* at = start;
    const auto put = [&at](std::string_view s) {
        std::memcpy(at, s.data(), s.size());
        at += s.size();
    };
    put(Fraction);
    put({Spaces.data(), inner});
    put(FractionKey);
    put(text);
    put(ValueKey);
    put({Spaces.data(), inner});
    put(ValueName);
    at = NumberChars(at, value);
    *at++ = '\n';
    put({Spaces.data(), outer});
    *at++ = '}';
    size_ += std::size_t(at - start);
}

void TJsonWriter::Object(std::vector<TMember> members) {
    std::sort(members.begin(), members.end(),
              [](const TMember& a, const TMember& b) { return a.Key < b.Key; });
    BeginObject();
    for (TMember& m : members) {
        Key(m.Key);
        m.Write(*this);
    }
    EndObject();
}

void TJsonWriter::Array(std::size_t count,
                        const std::function<void(TJsonWriter&, std::size_t)>& element) {
    BeginArray();
    for (std::size_t i = 0; i < count; ++i)
        element(*this, i);
    EndArray();
}

void TJsonWriter::Rows(std::size_t count,
                       const std::function<void(TJsonWriter&, std::size_t)>& row) {
    // Each hand-over of a chunk may wake a thread, which costs; a long array goes in fewer,
    // larger chunks, a 128th of it each, while a few such chunks held stay a small part of
    // what the array's answer itself takes.
    const std::size_t rows = std::clamp(count / 128, ChunkRows, 16 * ChunkRows);
    const std::size_t chunks = (count + rows - 1) / rows;
    const std::size_t threads = std::min<std::size_t>(rowThreads_, chunks);
    if (threads < 2) { // one chunk, or one processor: a thread would only add its start
        Array(count, row);
        return;
    }
    BeginArray();
    // A pipeline of its own, not the window's QtConcurrent jobs (ui/OffThread.h) nor the
    // sensitivity report's parts (solver/SensitivityReport.cpp): chunks are formatted ahead
    // while earlier ones are written out in order, with a bounded window of chunks held and
    // their texts reused, so that the writing overlaps the formatting of a million rows; the
    // report's parts are a fork and join of ranges, block after block. The tool links no Qt
    // Concurrent, and the two shapes differ, so each keeps its own few lines.
    // Each chunk's writer stands where this one stands inside the array: the first chunk's
    // first row comes without a comma, every other chunk's after one.
    auto format = [&](std::size_t k, std::string& text) {
        text.reserve(rows * RowReserve);
        TJsonWriter w(&text);
        w.levels_.assign(levels_.begin(), levels_.begin() + std::ptrdiff_t(depth_));
        w.depth_ = depth_;
        w.levels_.back().Any = k > 0;
        for (std::size_t i = k * rows, end = std::min(count, i + rows); i < end; ++i)
            row(w, i);
        w.Flush();
    };
    struct TChunk {
        std::string Text;
        bool Ready = false;
        std::exception_ptr Error;
    };
    const std::size_t window = 2 * threads; // chunks formatted ahead of the one written
    std::vector<TChunk> held(window);
    std::mutex mutex;
    std::condition_variable ready, room;
    std::size_t next = 0, written = 0; // the next chunk to format; the chunks written out
    bool stop = false;
    // Texts already written out, kept for the next chunks: a fresh block of this size is a
    // fresh mapping from the system each time, its pages faulted in anew.
    std::vector<std::string> spare;
    auto work = [&] {
        for (;;) {
            std::size_t k;
            TChunk chunk;
            {
                std::unique_lock lock(mutex);
                room.wait(lock, [&] { return stop || next >= chunks || next < written + window; });
                if (stop || next >= chunks) return;
                k = next++;
                if (!spare.empty()) {
                    chunk.Text = std::move(spare.back());
                    spare.pop_back();
                }
            }
            chunk.Text.clear(); // keeps its room
            try {
                format(k, chunk.Text);
            } catch (...) {
                chunk.Error = std::current_exception();
            }
            chunk.Ready = true;
            {
                const std::lock_guard lock(mutex);
                held[k % window] = std::move(chunk);
            }
            ready.notify_all();
        }
    };
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back(work);
    std::exception_ptr error;
    for (std::size_t k = 0; k < chunks && !error; ++k) {
        TChunk chunk;
        {
            std::unique_lock lock(mutex);
            ready.wait(lock, [&] { return held[k % window].Ready; });
            chunk = std::move(held[k % window]);
            held[k % window] = {};
            ++written;
            if (chunk.Error) error = chunk.Error, stop = true;
        }
        room.notify_all();
        if (error) break;
        Write(chunk.Text);
        const std::lock_guard lock(mutex);
        spare.push_back(std::move(chunk.Text));
    }
    for (std::thread& t : pool)
        t.join();
    if (error) std::rethrow_exception(error);
    levels_[depth_ - 1].Any = count > 0;
    EndArray();
}

std::string TJsonWriter::NumberText(double v) {
    std::string s;
    AppendNumber(s, v);
    return s;
}

void TJsonWriter::AppendNumber(std::string& out, double v) {
    char text[NumberSize];
    out.append(text, NumberChars(text, v));
}

char* TJsonWriter::NumberChars(char* first, double v) {
    char* const last = first + NumberSize;
    if (!std::isfinite(v)) { // JSON has no infinity; QJsonDocument writes null
        std::memcpy(first, "null", 4);
        return first + 4;
    }
    // QJsonValue keeps a whole number up to 2^53 as an integer, written as one. (The cast is
    // exact within that bound, so it also tells whole numbers.)
    constexpr double Exact = 9007199254740992.0; // 2^53
    if (std::fabs(v) <= Exact && double(std::int64_t(v)) == v)
        return std::to_chars(first, last, std::int64_t(v)).ptr;
    // Otherwise the shortest digits that read back as v, in the plain form (0.000ddd, ddd.ddd)
    // unless the exponent form (1e-05) is strictly shorter. Below 2^53, where every whole
    // number is a double, a fraction's shortest digits reach past its point, and std::to_chars
    // makes that very choice when given no format.
    if (std::fabs(v) < Exact) return std::to_chars(first, last, v).ptr;
    // Beyond, every double is whole, and std::to_chars would write all of its digits where
    // QJsonValue writes the shortest ones and then zeros (9223372036854776000): the shortest
    // digits from the exponent form d.ddde+x, placed by hand.
    char text[NumberSize];
    const char* const end =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific).ptr;
    const bool negative = text[0] == '-';
    const char* const mantissa = text + (negative ? 1 : 0);
    const char* const e = std::find(mantissa, end, 'e');
    int exponent = 0;
    std::from_chars(e + 2, end, exponent); // "e+": 2^53 and beyond
    int n = 0;                             // the digits, without the point
    char digits[NumberSize];
    for (const char* c = mantissa; c != e; ++c)
        if (*c != '.') digits[n++] = *c;
    // Both forms' lengths, sign aside: the plain one is the digits and zeros up to the point;
    // the exponent form has a point after a first digit of several and two or three exponent
    // digits.
    const int plainSize = exponent + 1;
    const int scientificSize = n + (n > 1 ? 1 : 0) + 2 + (exponent >= 100 ? 3 : 2);
    char* at = first;
    if (negative) *at++ = '-';
    if (scientificSize < plainSize) { // as std::to_chars wrote it: 1.5e+17
        std::memcpy(at, mantissa, std::size_t(end - mantissa));
        return at + (end - mantissa);
    }
    std::memcpy(at, digits, std::size_t(n));
    std::memset(at + n, '0', std::size_t(plainSize - n));
    return at + plainSize;
}

void TJsonWriter::Number(double v) {
    BeforeValue();
    size_ = std::size_t(NumberChars(Room(NumberSize), v) - buffer_.get());
}

void TJsonWriter::String(std::string_view s) {
    BeforeValue();
    PutString(s);
}

void TJsonWriter::PutString(std::string_view s) {
    // Escaped as QJsonDocument escapes: quote, backslash and the control characters; other
    // bytes (UTF-8 included) as they are. Most strings (fractions, words) need no escape and
    // are copied whole.
    if (!NeedsEscape(s)) {
        if (s.size() + 2 <= PieceSize) {
            char* const at = Room(s.size() + 2);
            at[0] = '"';
            std::memcpy(at + 1, s.data(), s.size());
            at[s.size() + 1] = '"';
            size_ += s.size() + 2;
        } else {
            Put('"');
            Put(s);
            Put('"');
        }
        return;
    }
    Put('"');
    for (const char c : s) {
        switch (c) {
        case '"':
            Put("\\\"");
            break;
        case '\\':
            Put("\\\\");
            break;
        case '\b':
            Put("\\b");
            break;
        case '\f':
            Put("\\f");
            break;
        case '\n':
            Put("\\n");
            break;
        case '\r':
            Put("\\r");
            break;
        case '\t':
            Put("\\t");
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
                Put(u);
            } else {
                Put(c);
            }
        }
    }
    Put('"');
}

void TJsonWriter::Bool(bool b) {
    BeforeValue();
    Put(b ? "true" : "false");
}

void TJsonWriter::Null() {
    BeforeValue();
    Put("null");
}

void TJsonWriter::Value(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        Null();
        break;
    case QJsonValue::Bool:
        Bool(v.toBool());
        break;
    case QJsonValue::Double:
        // A 64-bit integer is kept and written whole, beyond 2^53 too.
        if (const QCborValue c = QCborValue::fromJsonValue(v); c.isInteger()) {
            BeforeValue();
            Put(std::to_string(c.toInteger()));
        } else {
            Number(v.toDouble());
        }
        break;
    case QJsonValue::String:
        String(v.toString().toStdString());
        break;
    case QJsonValue::Array: {
        const QJsonArray a = v.toArray();
        Array(std::size_t(a.size()),
              [&a](TJsonWriter& w, std::size_t i) { w.Value(a.at(qsizetype(i))); });
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject o = v.toObject();
        std::vector<TMember> members;
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QJsonValue value = it.value();
            members.push_back(
                {it.key().toStdString(), [value](TJsonWriter& w) { w.Value(value); }});
        }
        Object(std::move(members));
        break;
    }
    }
}

} // namespace tesselo

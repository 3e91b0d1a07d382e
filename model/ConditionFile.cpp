#include "ConditionFile.h"
#include "Translate.h"

namespace tesselo {

namespace {

void PutInt32(std::uint8_t* at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t GetInt32(const std::uint8_t* at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= std::uint32_t{at[i]} << (8 * i);
    return static_cast<std::int32_t>(u); // two's complement, defined since C++20
}

// Records read at a time: the whole file is never in memory as bytes, only as conditions.
constexpr std::size_t RecordsPerRead = 4096;

} // namespace

TCondition DecodeRecord(const std::uint8_t* bytes);

namespace {

// One record into read: refused when a reserved byte is not 0, left out when it always holds.
void Decode(const std::uint8_t* record, TConditionRead& read) {
    if (record[9] != 0 || record[10] != 0 || record[11] != 0) throw NotConditionFile();
    const TCondition c = DecodeRecord(record);
    if (CheckCondition(c.X1, c.X2, c.Rhs, c.Rel) == TAddResult::Dropped) return;
    read.Conds.push_back(c);
    if (c.Rel != RelGreaterEqual && c.Rel != RelLessEqual && c.Rel != RelEqual)
        ++read.UnknownRelations;
}

} // namespace

TRecord EncodeRecord(const TCondition& c) {
    TRecord r{};
    PutInt32(&r[0], c.X2);
    PutInt32(&r[4], c.X1);
    r[8] = c.Rel;
    PutInt32(&r[12], c.Rhs);
    return r;
}

TCondition DecodeRecord(const std::uint8_t* bytes) {
    TCondition c;
    c.X2 = GetInt32(bytes);
    c.X1 = GetInt32(bytes + 4);
    c.Rel = bytes[8];
    c.Rhs = GetInt32(bytes + 12);
    return c;
}

std::vector<std::string> TConditionRead::Notes() const {
    if (UnknownRelations == 0) return {};
    return {Fill(UnknownRelations == 1
                     ? Tr("Files", "%1 condition with an unknown relation read as <=")
                     : Tr("Files", "%1 conditions with an unknown relation read as <="),
                 {std::to_string(UnknownRelations)})};
}

TConditionRead ReadConditions(const std::string& name, std::uint64_t memory) {
    TInputFile file(name);
    if (file.Stream()) return ConditionsOf(file.ReadRest(), memory);
    const std::uint64_t size = file.Size();
    if (size % RecordSize != 0) throw ReadBeyondEnd();
    const std::uint64_t count = size / RecordSize;
    // count <= 2^60 (a file size fits in 64 bits): count * 200 fits in 64 bits.
    if (count > MostConditions || count * BytesPerCondition > memory)
        throw TooLargeToHold(count, MostConditions, count * BytesPerCondition, memory);

    TConditionRead read;
    read.Conds.reserve(std::size_t(count));
    std::vector<std::uint8_t> bytes(RecordSize * RecordsPerRead);
    for (std::uint64_t left = count; left > 0;) {
        const std::size_t records = std::size_t(std::min<std::uint64_t>(left, RecordsPerRead));
        file.ReadExactly(bytes.data(), records * RecordSize);
        for (std::size_t at = 0; at < records * RecordSize; at += RecordSize)
            Decode(&bytes[at], read);
        left -= records;
    }
    return read;
}

TConditionRead ConditionsOf(std::string_view bytes, std::uint64_t memory) {
    if (bytes.size() % RecordSize != 0) throw ReadBeyondEnd();
    const std::uint64_t count = bytes.size() / RecordSize;
    // count <= 2^60: count * 200 fits in 64 bits.
    if (count > MostConditions || count * BytesPerCondition > memory)
        throw TooLargeToHold(count, MostConditions, count * BytesPerCondition, memory);
    TConditionRead read;
    read.Conds.reserve(std::size_t(count));
    const auto* at = reinterpret_cast<const std::uint8_t*>(bytes.data());
    for (std::size_t k = 0; k < bytes.size(); k += RecordSize)
        Decode(at + k, read);
    return read;
}

std::string SaveFileName(const std::string& chosen) {
    std::string lower = chosen;
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
    return lower.find(".tsc") != std::string::npos ? chosen : chosen + ".tsc";
}

void SaveConditions(const std::vector<TCondition>& conds, const std::string& path) {
    TSafeFile file(path);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(RecordSize * RecordsPerRead);
    for (std::size_t i = 0; i < conds.size(); ++i) {
        const TRecord r = EncodeRecord(conds[i]);
        bytes.insert(bytes.end(), r.begin(), r.end());
        if (bytes.size() == bytes.capacity() || i + 1 == conds.size()) {
            file.Write(bytes.data(), bytes.size());
            bytes.clear();
        }
    }
    file.Commit();
}

} // namespace tesselo

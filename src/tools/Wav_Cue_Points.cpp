// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/Wav_Cue_Points.h"

#include <QFile>
#include <QHash>

namespace {
constexpr qint64 Riff_Header_Bytes = 12;
constexpr qint64 Chunk_Header_Bytes = 8;
constexpr qint64 Largest_Riff_Size = 0xFFFFFFFFLL;
constexpr quint32 Largest_Cue_Chunk_Bytes = 16 * 1024 * 1024;

struct Chunk {
    QByteArray id;
    qint64 offset = 0;   // of its header
    quint32 size = 0;    // of its body, without the pad byte
};

struct Riff_Layout {
    std::vector<Chunk> chunks;
    // The last chunk's body has an odd size and the pad byte after it is missing.
    bool lastPadMissing = false;
};

quint32 Read_U32(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

void Append_U32(QByteArray& bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

void Append_Chunk(QByteArray& bytes, const char* id, const QByteArray& body)
{
    bytes.append(id, 4);
    Append_U32(bytes, quint32(body.size()));
    bytes.append(body);
    // Every chunk starts on an even offset: an odd body is followed by a pad byte.
    if (body.size() % 2 != 0)
        bytes.append('\0');
}

// The chunks of a RIFF WAVE file, walked from its header to its end; nothing when a
// chunk runs past the end (but for a last pad byte that some writers leave out) or the
// header's size disagrees with the file.
std::optional<Riff_Layout> Read_Layout(QFile& file)
{
    const qint64 fileBytes = file.size();
    if (!file.seek(0))
        return std::nullopt;
    const QByteArray header = file.read(Riff_Header_Bytes);
    if (header.size() != Riff_Header_Bytes || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return std::nullopt;
    Riff_Layout layout;
    qint64 offset = Riff_Header_Bytes;
    while (offset < fileBytes) {
        if (offset + Chunk_Header_Bytes > fileBytes || !file.seek(offset))
            return std::nullopt;
        const QByteArray chunkHeader = file.read(Chunk_Header_Bytes);
        if (chunkHeader.size() != Chunk_Header_Bytes)
            return std::nullopt;
        const Chunk chunk{chunkHeader.left(4), offset, Read_U32(chunkHeader.constData() + 4)};
        const qint64 bodyEnd = offset + Chunk_Header_Bytes + chunk.size;
        const qint64 next = bodyEnd + (chunk.size % 2);
        layout.chunks.push_back(chunk);
        if (next > fileBytes) {
            if (bodyEnd != fileBytes || chunk.size % 2 == 0)
                return std::nullopt;
            layout.lastPadMissing = true;
        }
        offset = next;
    }
    // The RIFF size counts what follows its own field; a missing last pad byte is not counted.
    const qint64 declared = Read_U32(header.constData() + 4);
    const qint64 counted = offset - Chunk_Header_Bytes;
    if (declared != counted && !(layout.lastPadMissing && declared == counted - 1))
        return std::nullopt;
    return layout;
}

QByteArray Cue_Chunks(const std::vector<Wav_Cue>& cues)
{
    QByteArray cueBody;
    Append_U32(cueBody, quint32(cues.size()));
    QByteArray labels("adtl", 4);
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const quint32 id = quint32(i + 1);
        Append_U32(cueBody, id);
        Append_U32(cueBody, cues[i].frame);   // its place in play order
        cueBody.append("data", 4);
        Append_U32(cueBody, 0);   // chunk start: the data chunk is the only one
        Append_U32(cueBody, 0);   // block start: uncompressed data
        Append_U32(cueBody, cues[i].frame);
        QByteArray label;
        Append_U32(label, id);
        label.append(cues[i].label.toUtf8());
        label.append('\0');
        Append_Chunk(labels, "labl", label);
    }
    QByteArray chunks;
    Append_Chunk(chunks, "cue ", cueBody);
    Append_Chunk(chunks, "LIST", labels);
    return chunks;
}

// The labels of a LIST/adtl body by cue identifier.
QHash<quint32, QString> Labels_Of(const QByteArray& list)
{
    QHash<quint32, QString> labels;
    qint64 offset = 4;
    while (offset + Chunk_Header_Bytes <= list.size()) {
        const quint32 size = Read_U32(list.constData() + offset + 4);
        const qint64 body = offset + Chunk_Header_Bytes;
        if (body + size > list.size())
            break;
        if (list.mid(offset, 4) == "labl" && size >= 4) {
            QByteArray text = list.mid(body + 4, size - 4);
            if (const qsizetype end = text.indexOf('\0'); end >= 0)
                text.truncate(end);
            labels.insert(Read_U32(list.constData() + body), QString::fromUtf8(text));
        }
        offset = body + size + (size % 2);
    }
    return labels;
}
}

bool Add_Wav_Cue_Points(const QString& path, const std::vector<Wav_Cue>& cues)
{
    if (cues.empty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const std::optional<Riff_Layout> layout = Read_Layout(file);
    if (!layout)
        return false;
    QByteArray added = Cue_Chunks(cues);
    if (layout->lastPadMissing)
        added.prepend('\0');
    const qint64 end = file.size();
    const qint64 riffSize = end + added.size() - Chunk_Header_Bytes;
    if (riffSize > Largest_Riff_Size)
        return false;
    if (!file.seek(end) || file.write(added) != added.size() || !file.flush()) {
        file.resize(end);
        return false;
    }
    QByteArray size;
    Append_U32(size, quint32(riffSize));
    if (!file.seek(4) || file.write(size) != size.size() || !file.flush()) {
        file.resize(end);
        return false;
    }
    return true;
}

std::optional<std::vector<Wav_Cue>> Read_Wav_Cue_Points(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<Riff_Layout> layout = Read_Layout(file);
    if (!layout)
        return std::nullopt;
    QByteArray cueBody;
    QHash<quint32, QString> labels;
    for (const Chunk& chunk : layout->chunks) {
        // A source of any origin is read: a cue or label chunk past any real one's size is
        // not taken into memory.
        if ((chunk.id != "cue " && chunk.id != "LIST") || chunk.size > Largest_Cue_Chunk_Bytes)
            continue;
        if (!file.seek(chunk.offset + Chunk_Header_Bytes))
            return std::nullopt;
        const QByteArray body = file.read(chunk.size);
        if (chunk.id == "cue " && cueBody.isEmpty())
            cueBody = body;
        else if (chunk.id == "LIST" && body.startsWith("adtl"))
            labels.insert(Labels_Of(body));
    }
    std::vector<Wav_Cue> cues;
    if (cueBody.size() < 4)
        return cues;
    const quint32 count = Read_U32(cueBody.constData());
    constexpr qint64 Cue_Point_Bytes = 24;
    for (quint32 i = 0; i < count && 4 + (i + 1) * Cue_Point_Bytes <= cueBody.size(); ++i) {
        const char* point = cueBody.constData() + 4 + i * Cue_Point_Bytes;
        cues.push_back({Read_U32(point + 20), labels.value(Read_U32(point))});
    }
    return cues;
}

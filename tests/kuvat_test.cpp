// The built-in pictures, sounds and MIDI pieces, and loading and drawing the figures.
#include "tuki/TestiPeli.h"
#include "core/Kuvat.h"
#include "map/Hahmokuvat.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// Base numbers of the fifteen picture sets, four apart so that each set has room for directions 1
// to 4; sprite number is 200 + base + direction - 1 and mask number is 300 + base + direction - 1.
// For example, base 57 with direction 4 gives sprite 260 and mask 360.
const std::vector<int> sarjat = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 53, 57};

// Whole contents of a file or resource, or an empty array when it cannot be opened, so callers
// fail on the size check rather than on the open.
QByteArray lue(const QString &polku)
{
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage kuva(const QString &polku)
{
    return QImage(polku);
}

// Only the RGB bits count: any alpha byte is masked off, so an opaque black and a transparent
// black both count as black.
bool musta(QRgb c)
{
    return (c & 0xffffff) == 0;
}

} // namespace

// Checks every sprite and mask of all sets and directions: 32x32, the mask is the exact inverse of
// the sprite's non-black pixels, and the figure stays inside the margin.
TEST(Hahmokuvat, JokainenSpriteJaMaskiOvatParina)
{
    std::set<QByteArray> erilaiset;
    for (int b : sarjat) {
        for (int d = 1; d <= 4; ++d) {
            SCOPED_TRACE(QStringLiteral("sarja %1 suunta %2").arg(b).arg(d).toStdString());
            // Both images go to RGB32 so that pixel() and the raw bytes used later compare in one
            // layout.
            const QImage s = kuva(QStringLiteral(":/bitmap/%1").arg(200 + b + d - 1))
                                 .convertToFormat(QImage::Format_RGB32);
            const QImage m = kuva(QStringLiteral(":/bitmap/%1").arg(300 + b + d - 1))
                                 .convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(s.size(), QSize(32, 32));
            ASSERT_EQ(m.size(), QSize(32, 32));
            int kuvioita = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const bool kuviota = !musta(s.pixel(x, y));
                    const QRgb mc = m.pixel(x, y) & 0xffffff;
                    // The mask is black exactly where the sprite is not pure black.
                    ASSERT_EQ(mc, kuviota ? 0u : 0xffffffu) << x << "," << y;
                    if (kuviota) {
                        ++kuvioita;
                        // The figure keeps a 2-pixel margin inside its box.
                        ASSERT_TRUE(x >= 2 && x <= 29 && y >= 2 && y <= 29) << x << "," << y;
                    }
                }
            }
            EXPECT_GT(kuvioita, 200); // a whole figure, not a speck
            // The sprite's raw bytes, padding included, go into a set; identical pictures collapse
            // into one entry, which the size check below catches.
            erilaiset.insert(QByteArray(reinterpret_cast<const char *>(s.constBits()), s.sizeInBytes()));
        }
    }
    EXPECT_EQ(erilaiset.size(), sarjat.size() * 4); // no picture is a copy of another
}

TEST(Hahmokuvat, KuvakkeetJaMuutKuvatOvatOlemassa)
{
    // Besides the listed numbers, each set base also gives an icon number 300 + base, and 401 to
    // 414 are added in a row.
    std::vector<int> kuvakkeet = {201, 202, 205, 206, 450, 451, 452, 453};
    for (int b : sarjat)
        kuvakkeet.push_back(300 + b);
    for (int i = 401; i <= 414; ++i)
        kuvakkeet.push_back(i);
    for (int n : kuvakkeet) {
        const QImage k = kuva(QStringLiteral(":/icon/%1").arg(n));
        EXPECT_EQ(k.size(), QSize(32, 32)) << "kuvake " << n;
        EXPECT_TRUE(k.hasAlphaChannel()) << "kuvake " << n;
    }
    // The red and grey status icons really differ.
    EXPECT_NE(kuva(":/icon/201"), kuva(":/icon/202"));
    EXPECT_NE(kuva(":/icon/205"), kuva(":/icon/206"));

    // An empty QSize is invalid, so for those entries only existence is checked and the size
    // comparison is skipped.
    const std::map<QString, QSize> kuvat = {
        {":/bitmap/101", {}},
        {":/bitmap/701", {128, 160}},
        {":/bitmap/702", {128, 160}},
        {":/bitmap/703", {128, 160}},
        {":/bitmap/704", {128, 160}},
        {":/kuva/logo", {}},
        {":/kuva/koulu3d", {400, 300}},
        {":/kuva/pulpetti", {40, 40}},
        {":/kuva/rehtorin_poyta", {}},
        {":/kuva/banneri_hyva", {}},
        {":/kuva/banneri_huono", {}},
        {":/kuva/vaakuna", {}},
        {":/kuva/lippu", {}},
        {":/kuva/koivunoksat", {}},
    };
    for (const auto &[polku, koko] : kuvat) {
        const QImage k = kuva(polku);
        EXPECT_FALSE(k.isNull()) << polku.toStdString();
        if (koko.isValid()) {
            EXPECT_EQ(k.size(), koko) << polku.toStdString();
        }
    }
    // The desk stands on the classroom's floor colour.
    EXPECT_EQ(kuva(":/kuva/pulpetti").pixel(39, 39) & 0xffffff, 0xe0e0e0u);

    // The cursor's hotspot is the finger tip: opaque, with nothing above it.
    const QImage kasi = kuva(":/cursor/101");
    ASSERT_EQ(kasi.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(kasi.pixel(KasiKursoriX, KasiKursoriY)), 255);
    // Rows from 0 up to two rows above the hotspot must be fully transparent; the row directly
    // above it is not checked.
    for (int y = 0; y < KasiKursoriY - 1; ++y)
        EXPECT_EQ(qAlpha(kasi.pixel(KasiKursoriX, y)), 0);
}

TEST(Resurssit, KuvatLuetaanSamoinKuinQtnOmallaTunnistuksella)
{
    // Every built-in picture reads through the game's reader exactly as Qt reads it by content.
    int kuvia = 0;
    // Every file under these four resource folders is compared, so a new picture is covered
    // without listing it here.
    for (const QString &laji : {QStringLiteral("bitmap"), QStringLiteral("icon"), QStringLiteral("kuva"),
                                QStringLiteral("cursor")}) {
        QDirIterator it(QStringLiteral(":/") + laji, QDir::Files);
        while (it.hasNext()) {
            const QString polku = it.next();
            const QImage oma = LueKuva(polku);
            EXPECT_FALSE(oma.isNull()) << qPrintable(polku);
            // QImage equality compares size, format and pixels, so the game's reader must also
            // give the same format as Qt.
            EXPECT_EQ(oma, QImage(polku)) << qPrintable(polku);
            ++kuvia;
        }
    }
    EXPECT_GT(kuvia, 150);

    // Bytes that are not a PNG are still read by their content; broken ones give nothing.
    QImage pieni(3, 2, QImage::Format_RGB32);
    pieni.fill(qRgb(10, 200, 30));
    // Encodes the 3x2 test picture with the named Qt writer into an in-memory buffer and returns
    // the bytes.
    auto tavut = [&](const char *muoto) {
        QByteArray d;
        QBuffer b(&d);
        b.open(QIODevice::WriteOnly);
        pieni.save(&b, muoto);
        return d;
    };
    const QByteArray png = tavut("PNG");
    const QByteArray bmp = tavut("BMP");
    EXPECT_EQ(PuraKuva(png).pixel(2, 1), qRgb(10, 200, 30));
    EXPECT_EQ(PuraKuva(bmp).pixel(2, 1), qRgb(10, 200, 30));
    // The broken inputs are: no bytes, a PNG cut after 20 bytes, the PNG's first 8 bytes followed
    // by junk, and plain text.
    for (const QByteArray &rikki : {QByteArray(), png.left(20), png.left(8) + QByteArray(40, 'x'), QByteArray("kuva")})
        EXPECT_TRUE(PuraKuva(rikki).isNull());
    EXPECT_TRUE(LueKuva(QStringLiteral(":/kuva/ei_ole")).isNull());
}

TEST(Resurssit, JokainenKoodinNimeamaKuvaOnOlemassa)
{
    // Every picture, cursor and sound path written out in the game's code is a built-in
    // resource (a misspelt name would show nothing, silently).
    // Literal names only; "N" in comments stands for a number.
    static const QRegularExpression polku(QStringLiteral("QStringLiteral\\(\":/(kuva|bitmap|icon|cursor|wave)/([A-Za-z0-9_]+)\"\\)"));
    int nimia = 0;
    // Scans every .cpp and .h below the src folder of the directory given by the build macro,
    // recursively.
    QDirIterator it(QStringLiteral(TOLVAKKO_LAHDEKANSIO "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString teksti = QString::fromUtf8(f.readAll());
        for (auto m = polku.globalMatch(teksti); m.hasNext();) {
            const auto osuma = m.next();
            const QString nimi = QStringLiteral(":/") + osuma.captured(1) + QLatin1Char('/') + osuma.captured(2);
            ++nimia;
            EXPECT_TRUE(QFile::exists(nimi)) << qPrintable(nimi) << " in " << qPrintable(it.fileName());
        }
    }
    // Guards against the pattern silently matching nothing, which would make the check above pass
    // vacuously.
    EXPECT_GT(nimia, 5);
}

// Checks each sound's RIFF/WAVE layout and that its length in seconds lies within the expected
// range.
TEST(Aanet, AaniresurssitOvatMonoKahdeksanbittisiaPcmWaveja)
{
    struct Odotus
    {
        int numero, taajuus;
        double lyhin, pisin; // seconds
    };
    const Odotus odotukset[] = {
        {101, 8000, 0.2, 1.5}, {102, 8000, 0.2, 1.5}, {103, 11025, 0.2, 2.0}, {104, 11025, 0.2, 2.0},
        {105, 11025, 2.5, 3.5}, {106, 8000, 0.05, 0.2}, {107, 8000, 2.5, 3.5},
    };
    for (const Odotus &o : odotukset) {
        SCOPED_TRACE(o.numero);
        const QByteArray w = lue(QStringLiteral(":/wave/%1").arg(o.numero));
        ASSERT_GE(w.size(), 44);
        const auto *b = reinterpret_cast<const uchar *>(w.constData());
        EXPECT_EQ(w.left(4), "RIFF");
        // The RIFF size field covers everything after the first 8 bytes, so it must equal the file
        // size minus 8.
        EXPECT_EQ(qFromLittleEndian<quint32>(b + 4), quint32(w.size() - 8));
        EXPECT_EQ(w.mid(8, 4), "WAVE");
        // Walk the chunks: fmt first, then data.
        qsizetype kohta = 12;
        quint32 dataa = 0;
        bool fmt = false;
        // A chunk needs at least an 8-byte header (4-byte id, 4-byte little-endian size) to be
        // read.
        while (kohta + 8 <= w.size()) {
            const QByteArray tunnus = w.mid(kohta, 4);
            const quint32 koko = qFromLittleEndian<quint32>(b + kohta + 4);
            const uchar *c = b + kohta + 8;
            if (tunnus == "fmt ") {
                fmt = true;
                EXPECT_EQ(qFromLittleEndian<quint16>(c), 1);      // PCM
                EXPECT_EQ(qFromLittleEndian<quint16>(c + 2), 1);  // mono
                EXPECT_EQ(qFromLittleEndian<quint32>(c + 4), quint32(o.taajuus));
                EXPECT_EQ(qFromLittleEndian<quint32>(c + 8), quint32(o.taajuus)); // bytes a second
                EXPECT_EQ(qFromLittleEndian<quint16>(c + 12), 1); // block align
                EXPECT_EQ(qFromLittleEndian<quint16>(c + 14), 8); // bits
            } else if (tunnus == "data") {
                EXPECT_TRUE(fmt);
                dataa = koko;
                EXPECT_LE(kohta + 8 + koko, w.size());
            }
            // RIFF chunks are padded to an even length, so an odd size skips one extra byte.
            kohta += 8 + koko + (koko & 1);
        }
        // Mono 8-bit PCM has one byte per sample, so bytes divided by the rate is the length; e.g.
        // 11025 bytes at 11025 Hz is 1.0 s.
        const double kesto = double(dataa) / o.taajuus;
        EXPECT_GE(kesto, o.lyhin);
        EXPECT_LE(kesto, o.pisin);
    }
}

namespace {

// One channel event: track index, absolute tick from the start of its track, status byte and up to
// two data bytes (b is 0 for one-byte events).
struct MidiTapahtuma
{
    int raita;
    quint32 tikki;
    uchar tila, a, b;
};

struct Midi
{
    // Header format, track count and ticks per quarter note; muoto stays -1 if the header is never
    // read.
    int muoto = -1, raitoja = 0, jako = 0;
    std::vector<MidiTapahtuma> tapahtumat;
    std::vector<std::pair<quint32, quint32>> tempot; // tick, microseconds a quarter
    quint32 loppu = 0;

    // Adds up each span between tempo changes at the tempo in force during it, starting from the
    // MIDI default 500000 us a quarter. A sentinel at the last tick closes the final span, and its
    // 0 leaves the tempo unchanged. Example: 384 ticks at 192 a quarter under the default tempo
    // gives 384 / 192 * 0.5 = 1.0 s.
    double sekunteja() const
    {
        double s = 0;
        quint32 edellinen = 0, tempo = 500000;
        auto t = tempot;
        t.emplace_back(loppu, 0);
        for (auto [tikki, us] : t) {
            s += double(tikki - edellinen) / jako * tempo / 1e6;
            edellinen = tikki;
            if (us)
                tempo = us;
        }
        return s;
    }
};

// Reads a standard MIDI file; any fault fails the test.
Midi lueMidi(const QByteArray &d)
{
    Midi m;
    const auto *b = reinterpret_cast<const uchar *>(d.constData());
    EXPECT_EQ(d.left(4), "MThd");
    EXPECT_EQ(qFromBigEndian<quint32>(b + 4), 6u);
    m.muoto = qFromBigEndian<quint16>(b + 8);
    m.raitoja = qFromBigEndian<quint16>(b + 10);
    m.jako = qFromBigEndian<quint16>(b + 12);
    // Track chunks start right after the 14-byte header (8-byte chunk header plus 6 bytes of
    // data).
    qsizetype kohta = 14;
    for (int r = 0; r < m.raitoja; ++r) {
        EXPECT_EQ(d.mid(kohta, 4), "MTrk");
        const quint32 pituus = qFromBigEndian<quint32>(b + kohta + 4);
        const qsizetype loppu = kohta + 8 + pituus;
        EXPECT_LE(loppu, d.size());
        // A track that runs past the end stops parsing, so nothing is read outside the buffer.
        if (loppu > d.size())
            return m;
        qsizetype i = kohta + 8;
        // Variable-length quantity: 7 bits per byte, high bit set means more follow; it also stops
        // at the track end. Bytes 0x81 0x00 give 128.
        auto vlq = [&] {
            quint32 v = 0;
            uchar c;
            do {
                c = b[i++];
                v = (v << 7) | (c & 0x7f);
            } while ((c & 0x80) && i < loppu);
            return v;
        };
        quint32 tikki = 0;
        bool lopussa = false;
        uchar juokseva = 0;
        while (i < loppu && !lopussa) {
            tikki += vlq();
            uchar tila = b[i];
            // Meta event: type byte, length, data. Type 0x51 carries a 3-byte big-endian tempo in
            // microseconds a quarter, and 0x2f ends the track.
            if (tila == 0xff) {
                const uchar tyyppi = b[i + 1];
                i += 2;
                const quint32 n = vlq();
                if (tyyppi == 0x51)
                    m.tempot.emplace_back(tikki, (b[i] << 16) | (b[i + 1] << 8) | b[i + 2]);
                lopussa = tyyppi == 0x2f;
                i += n;
                continue;
            }
            // System exclusive and other 0xF0-range events are not handled, so they fail the test.
            EXPECT_NE(tila & 0xf0, 0xf0);
            // Running status: a byte without the high bit is data under the previous status, so it
            // is not skipped.
            if (tila & 0x80)
                ++i;
            else
                tila = juokseva;
            juokseva = tila;
            // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other
            // channel events carry two.
            const int tavuja = ((tila & 0xf0) == 0xc0 || (tila & 0xf0) == 0xd0) ? 1 : 2;
            m.tapahtumat.push_back({r, tikki, tila, b[i], tavuja == 2 ? b[i + 1] : uchar(0)});
            i += tavuja;
        }
        EXPECT_TRUE(lopussa) << "raita " << r << " ilman loppumerkkiä";
        // The piece ends at the last tick reached by any track.
        m.loppu = std::max(m.loppu, tikki);
        kohta = loppu;
    }
    // Every byte must belong to a track: trailing data or a track overrunning the file fails.
    EXPECT_EQ(kohta, d.size());
    return m;
}

} // namespace

TEST(Midit, PianonNuotitOvatSeitsemanKuudestoistaosaa)
{
    const Midi m = lueMidi(lue(":/data/200"));
    EXPECT_EQ(m.muoto, 1);
    EXPECT_EQ(m.jako, 192);
    // One voice: C4 D4 E4 F4 G4 A4 B4, each a sixteenth (48 ticks), one after another.
    const int savelet[] = {60, 62, 64, 65, 67, 69, 71};
    std::vector<std::pair<quint32, int>> alut, loput;
    std::set<std::pair<int, int>> aanet; // track, channel
    for (const MidiTapahtuma &t : m.tapahtumat) {
        const int laji = t.tila & 0xf0;
        // A note-on with velocity 0 counts as a note-off, as in standard MIDI.
        if (laji == 0x90 && t.b > 0) {
            alut.emplace_back(t.tikki, t.a);
            aanet.emplace(t.raita, t.tila & 0x0f);
        } else if (laji == 0x80 || (laji == 0x90 && t.b == 0)) {
            loput.emplace_back(t.tikki, t.a);
        }
    }
    ASSERT_EQ(alut.size(), 7u);
    ASSERT_EQ(loput.size(), 7u);
    // All starting notes must come from a single track and channel pair.
    EXPECT_EQ(aanet.size(), 1u);
    for (int n = 0; n < 7; ++n) {
        // Note n starts at 48n and ends 48 ticks later; e.g. n = 3 is pitch 65 from tick 144 to
        // 192.
        EXPECT_EQ(alut[n], std::make_pair(quint32(48 * n), savelet[n]));
        EXPECT_EQ(loput[n], std::make_pair(quint32(48 * n + 48), savelet[n]));
    }
    // Playing from sixteenth n sounds note n: no note sounds before the next one starts.
    for (const MidiTapahtuma &t : m.tapahtumat) {
        if ((t.tila & 0xf0) == 0x90 && t.b > 0) {
            EXPECT_EQ(t.tikki % 48, 0u);
        }
    }
}

TEST(Midit, JuhlaJaLoppusavelmaOvatKokonaisiaKappaleita)
{
    struct Odotus
    {
        int numero;
        double lyhin, pisin;
    };
    // Allowed length ranges are in seconds, as computed by sekunteja().
    for (const Odotus &o : {Odotus{300, 50, 75}, Odotus{301, 38, 62}}) {
        SCOPED_TRACE(o.numero);
        const Midi m = lueMidi(lue(QStringLiteral(":/data/%1").arg(o.numero)));
        EXPECT_EQ(m.muoto, 1);
        EXPECT_GE(m.raitoja, 4);
        std::set<int> soittimia;
        int nuotteja = 0;
        for (const MidiTapahtuma &t : m.tapahtumat) {
            if ((t.tila & 0xf0) == 0x90 && t.b > 0) {
                ++nuotteja;
                soittimia.insert(t.tila & 0x0f);
            }
        }
        // Counts distinct MIDI channels that start notes, not program numbers.
        EXPECT_GE(soittimia.size(), 3u);
        EXPECT_GT(nuotteja, 100);
        EXPECT_GE(m.sekunteja(), o.lyhin);
        EXPECT_LE(m.sekunteja(), o.pisin);
    }
}

TEST(LataaHahmoKuva, NumerointiJaTyhjatTapaukset)
{
    TestiPeli t;
    Peli &p = *t;
    p.hahmot[3].kuvasarja = 9;
    p.hahmot[4].kuvasarja = 0;
    p.hahmot[5].kuvasarja = 1; // set base 1 gives a pupil the player's own pictures

    struct Tapaus
    {
        int hahmoi, sm, suunta, numero;
    };
    // Each case is pupil, sprite-or-mask (1 gives 200s, 2 gives 300s), direction, expected number.
    // Pupil 3 with base 9, mask, direction 3 gives 300 + 9 + 3 - 1 = 311. Direction 0 or a base of
    // 0 gives 0, meaning no picture.
    const Tapaus tapaukset[] = {
        {0, 1, 2, 202}, {0, 2, 4, 304}, {3, 1, 1, 209}, {3, 2, 3, 311},
        {5, 1, 4, 204}, {5, 2, 1, 301}, {0, 1, 0, 0},   {3, 1, 0, 0},
        {4, 1, 2, 0},
    };
    // A 3x3 marker picture; when no picture should load, the target must still have this size
    // afterwards.
    const QImage merkki(3, 3, QImage::Format_RGB32);
    for (const Tapaus &c : tapaukset) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(c.hahmoi).arg(c.sm).arg(c.suunta).toStdString());
        EXPECT_EQ(HahmoKuvanNumero(p, c.hahmoi, c.sm, c.suunta), c.numero);
        QImage kohde = merkki;
        LataaHahmoKuva(p, kohde, c.hahmoi, c.sm, c.suunta);
        if (c.numero == 0) {
            EXPECT_EQ(kohde.size(), QSize(3, 3)); // left as it was
        } else {
            EXPECT_EQ(kohde.format(), QImage::Format_RGB32);
            EXPECT_EQ(kohde, QImage(QStringLiteral(":/bitmap/%1").arg(c.numero)).convertToFormat(QImage::Format_RGB32));
        }
    }
    // A pupil index outside the table is an index failure, which the report skips.
    QImage kohde;
    // Index 21 lies outside the pupil table, so the call must throw IndeksiVirhe.
    EXPECT_THROW(LataaHahmoKuva(p, kohde, 21, 1, 1), IndeksiVirhe);
}

TEST(LataaHahmoKuva, KuvaPuretaanKerranJaVirheJattaaKohteen)
{
    TestiPeli t;
    Peli &p = *t;
    QImage a, b;
    LataaHahmoKuva(p, a, 0, 1, 3);
    LataaHahmoKuva(p, b, 0, 1, 3);
    // The same decoded pixels: no new conversion on the second call.
    EXPECT_EQ(a.cacheKey(), b.cacheKey());
    EXPECT_EQ(a.constBits(), b.constBits());

    // A missing picture is reported and the target keeps its picture.
    p.korvatutResurssit.insert(QStringLiteral(":/bitmap/203"), QByteArray());
    QImage kohde = a;
    EXPECT_THROW(LataaHahmoKuva(p, kohde, 0, 1, 3), AjoVirhe);
    EXPECT_EQ(kohde.cacheKey(), a.cacheKey());
    // Bytes that are not a picture fail the same way, and the target still shares the earlier
    // image.
    p.korvatutResurssit.insert(QStringLiteral(":/bitmap/203"), QByteArray("ei kuva"));
    EXPECT_THROW(LataaHahmoKuva(p, kohde, 0, 1, 3), AjoVirhe);
    EXPECT_EQ(kohde.cacheKey(), a.cacheKey());
}

TEST(PiirraHahmo, MaskiJaSpriteReunoillaLeikaten)
{
    TestiPeli t;
    Peli &p = *t;
    // Sprite and mask of set 17, direction 1.
    const QImage s = LataaBittikartta(p, 217);
    const QImage m = LataaBittikartta(p, 317);
    // A patterned background, so a wrong offset or a missed pixel shows.
    QImage pohja(50, 40, QImage::Format_RGB32);
    for (int y = 0; y < pohja.height(); ++y)
        for (int x = 0; x < pohja.width(); ++x)
            pohja.setPixel(x, y, qRgb(x * 5, y * 6, (x * y) & 0xff));

    // Positions cover a sprite fully inside, one cut at the top-left, one cut at the bottom-right,
    // one entirely left of the picture (its right edge at -8), and one starting at the right edge.
    for (QPoint paikka : {QPoint(9, 4), QPoint(-13, -20), QPoint(35, 25), QPoint(-40, 0), QPoint(50, 10)}) {
        SCOPED_TRACE(paikka.x());
        QImage kohde = pohja;
        PiirraHahmo(kohde, paikka.x(), paikka.y(), m, s);
        for (int y = 0; y < kohde.height(); ++y) {
            for (int x = 0; x < kohde.width(); ++x) {
                // Maps the target pixel into sprite coordinates; at (-13, -20) the target's (0, 0)
                // is sprite pixel (13, 20).
                const int sx = x - paikka.x(), sy = y - paikka.y();
                QRgb odotus = pohja.pixel(x, y);
                if (sx >= 0 && sx < 32 && sy >= 0 && sy < 32 && !musta(s.pixel(sx, sy)))
                    odotus = s.pixel(sx, sy);
                // pixel() on an RGB32 image reports alpha 0xff, so the expected colour is forced
                // opaque before comparing.
                ASSERT_EQ(kohde.pixel(x, y), odotus | 0xff000000u) << x << "," << y;
            }
        }
    }
}

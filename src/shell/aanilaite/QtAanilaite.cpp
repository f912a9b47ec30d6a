// The sound device on Qt Multimedia, built as the module libtolvakko-aani.so.
#include "shell/Aanilaite.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>

namespace {
// Maps the game's sound format onto Qt's: 8 bits become unsigned 8-bit samples, and any other bit
// count becomes signed 16-bit.
QAudioFormat qtMuoto(const Aanimuoto &m)
{
    QAudioFormat f;
    f.setSampleRate(m.taajuus);
    f.setChannelCount(m.kanavia);
    f.setSampleFormat(m.bitteja == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

class QtVirta : public Aanivirta
{
public:
    QtVirta(QAudioSink *sink, QIODevice *laite)
        : sink_(sink)
        , laite_(laite)
    {
    }
    // The sink is stopped before it is deleted; laite_ came from the sink's start() and is not
    // deleted here.
    ~QtVirta() override
    {
        sink_->stop();
        delete sink_;
    }
    bool katkennut() const override
    {
        // Only open, I/O and fatal errors count as a broken stream, so an underrun does not end
        // it.
        const QAudio::Error virhe = sink_->error();
        return virhe == QAudio::OpenError || virhe == QAudio::IOError || virhe == QAudio::FatalError;
    }
    qint64 vapaana() const override { return sink_->bytesFree(); }
    void kirjoita(const char *data, qint64 tavuja) override { laite_->write(data, tavuja); }

private:
    QAudioSink *sink_;
    QIODevice *laite_;
};

class QtAanilaite : public Aanilaite
{
public:
    ~QtAanilaite() override { lopeta(); } // omistaja_ takes what is still pending

    bool onLaite() const override { return !QMediaDevices::defaultAudioOutput().isNull(); }
    bool tukee(const Aanimuoto &muoto) const override
    {
        const QAudioDevice laite = QMediaDevices::defaultAudioOutput();
        return !laite.isNull() && laite.isFormatSupported(qtMuoto(muoto));
    }
    Aanimuoto oma() const override
    {
        const QAudioFormat f = QMediaDevices::defaultAudioOutput().preferredFormat();
        // Keeps the device's preferred rate and channels but always asks for 16 bits, whatever
        // sample format the device prefers.
        return {f.sampleRate(), f.channelCount(), 16};
    }

    void soita(const Aanimuoto &muoto, const QByteArray &data) override
    {
        // One sound at a time: the sink of the previous one is stopped and let go before the new
        // one is made.
        lopeta();
        const QAudioDevice laite = QMediaDevices::defaultAudioOutput();
        if (laite.isNull())
            return;
        // Parented to omistaja_, so a sink still waiting for deleteLater goes with the device; the
        // buffer is the sink's child and goes with the sink.
        auto *sink = new QAudioSink(laite, qtMuoto(muoto), &omistaja_);
        auto *puskuri = new QBuffer(sink);
        puskuri->setData(data);
        puskuri->open(QIODevice::ReadOnly);
        // When the buffer runs dry the sink turns idle and is stopped here; sink_ still holds it
        // until the next soita or lopeta.
        QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State tila) {
            if (tila == QAudio::IdleState)
                sink->stop();
        });
        sink_ = sink;
        sink->start(puskuri);
    }

    void lopeta() override
    {
        if (sink_) {
            sink_->stop();
            sink_->deleteLater(); // its buffer goes with it
            sink_ = nullptr;
        }
    }

    std::unique_ptr<Aanivirta> avaaVirta(const Aanimuoto &muoto, int puskuri) override
    {
        const QAudioDevice laite = QMediaDevices::defaultAudioOutput();
        const QAudioFormat f = qtMuoto(muoto);
        if (laite.isNull() || !laite.isFormatSupported(f))
            return nullptr;
        // No parent: the QtVirta returned deletes it.
        auto *sink = new QAudioSink(laite, f);
        sink->setBufferSize(puskuri);
        QIODevice *io = sink->start();
        if (!io || sink->error() != QAudio::NoError) {
            sink->stop();
            delete sink;
            return nullptr;
        }
        return std::make_unique<QtVirta>(sink, io);
    }

private:
    QObject omistaja_;
    // A QPointer, so sink_ reads null once the sink has been deleted elsewhere, as with omistaja_,
    // and lopeta does not touch a freed sink.
    QPointer<QAudioSink> sink_;
};
} // namespace

extern "C" Q_DECL_EXPORT Aanilaite *tolvakko_uusi_aanilaite()
{
    return new QtAanilaite;
}

// The video caching proxy serving one 40 MiB file to 16 clients at once, on
// loopback: from the video host (every client misses, each answer streams
// from the host in 2 MB ranges and into the store) and from the store.
// Reports the throughput over all clients and the proxy's own peak of
// buffered bytes, against its bound: the chunk size times the cap on
// requests in flight. The video host is a Qt HttpServer in the same process
// and thread, so the figures include its work.

#include "platform/device/video_caching_proxy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>
#include <vector>

using namespace korvella;

namespace {

constexpr qint64 fileBytes = 40 * 1024 * 1024;
constexpr int clientCount = 16;

// The video host: one file, answered in the ranges it is asked for.
class BenchVideoHost {
public:
    BenchVideoHost() : body_(fileBytes, Qt::Uninitialized) {
        for (qint64 i = 0; i < fileBytes; ++i) body_[i] = char(i * 31 + i / 65536);
        server_.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            static const QRegularExpression bytes(QStringLiteral(R"(^bytes=(\d+)-(\d+)$)"));
            const auto match = bytes.match(QString::fromLatin1(request.value("Range")));
            if (request.url().path() != QLatin1String("/video/long.ts") || !match.hasMatch()) {
                responder.write(QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            const qint64 first = match.captured(1).toLongLong();
            const qint64 last = std::min(match.captured(2).toLongLong(), fileBytes - 1);
            if (first >= fileBytes) {
                responder.write(QHttpServerResponder::StatusCode::RequestRangeNotSatisfiable);
                return;
            }
            const QByteArray range = "bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                                     QByteArray::number(fileBytes);
            responder.write(body_.mid(first, last - first + 1),
                            {{"Content-Type", "video/mp2t"}, {"Content-Range", range}},
                            QHttpServerResponder::StatusCode::PartialContent);
        });
        port_ = server_.listen(QHostAddress::LocalHost);
    }
    QUrl origin() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }
    QUrl file() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/video/long.ts").arg(port_)); }

private:
    QByteArray body_;
    QHttpServer server_;
    int port_ = 0;
};

// Sends every client's request at once and turns the event loop until each
// connection is closed; the bytes received after the heads, over all.
qint64 runClients(VideoCachingProxy &proxy, const QByteArray &request) {
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    std::vector<qint64> received(clientCount, 0);
    std::vector<bool> headSeen(clientCount, false);
    int open = clientCount;
    for (int i = 0; i < clientCount; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QTcpSocket *s = socket.get();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, i, &received, &headSeen] {
            QByteArray data = s->readAll();
            if (!headSeen[i]) {
                const qsizetype end = data.indexOf("\r\n\r\n");
                if (end < 0) return;  // heads arrive whole here: short and sent at once
                headSeen[i] = true;
                data.remove(0, end + 4);
            }
            received[i] += data.size();
        });
        QObject::connect(s, &QTcpSocket::disconnected, s, [&open] { --open; });
        s->connectToHost(QHostAddress::LocalHost, proxy.port());
        s->write(request);
        clients.push_back(std::move(socket));
    }
    QElapsedTimer limit;
    limit.start();
    while (open > 0 && limit.elapsed() < 120'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    qint64 total = 0;
    for (qint64 r : received) total += r;
    return total;
}

void serve(benchmark::State &state, bool fromStore) {
    QTemporaryDir dir;
    BenchVideoHost host;
    VideoCachingProxy::Options options;
    options.videoOrigin = host.origin();
    options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
    VideoCachingProxy proxy(options);
    if (!proxy.start()) {
        state.SkipWithError("the proxy cannot listen");
        return;
    }
    const QUrl local = proxy.localUrl(host.file());
    const QByteArray request = "GET " + local.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                               " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(proxy.port()) + "\r\n\r\n";
    if (fromStore && runClients(proxy, request) != fileBytes * clientCount) {
        state.SkipWithError("the file was not served whole");
        return;
    }
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!fromStore) proxy.clearCache();
        proxy.resetPeakBufferedBytes();
        state.ResumeTiming();
        const qint64 served = runClients(proxy, request);
        state.PauseTiming();
        if (served != fileBytes * clientCount) {
            state.SkipWithError("the file was not served whole to every client");
            break;
        }
        peak = std::max(peak, proxy.peakBufferedBytes());
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * fileBytes * clientCount);
    state.counters["peak_buffered_KiB"] = double(peak) / 1024;
    state.counters["bound_KiB"] = double(options.chunkBytes * options.maxRequestsInFlight) / 1024;
    state.counters["stored"] = proxy.store().contains(host.file()) ? 1 : 0;
}

void BM_VideoProxy40MiBTo16ClientsFromTheHost(benchmark::State &state) { serve(state, false); }
void BM_VideoProxy40MiBTo16ClientsFromTheStore(benchmark::State &state) { serve(state, true); }

}  // namespace

BENCHMARK(BM_VideoProxy40MiBTo16ClientsFromTheHost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_VideoProxy40MiBTo16ClientsFromTheStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

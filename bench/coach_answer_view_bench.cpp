// The coach's answer on screen while it streams: the safe Markdown view in
// an offscreen window (software scene graph), fed
//  - 1,000 events of 100 characters each (a paragraph every fifth), one
//    event and one drawn frame after another;
//  - one answer of 1 MiB at once, drawn frame after frame until all of it
//    that is shown is laid out.
// Figures: the longest single stretch of the UI thread (an event handed to
// the view plus the frame drawn after it), and for the large answer the
// growth of the process's resident memory against the answer's size.

#include "shell/startup/korvella_app.h"
#include "ui/safe_markdown_document.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <memory>

using namespace korvella;

namespace {

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

struct AnswerView {
    AnswerView() {
        prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(QByteArrayLiteral("import QtQuick\nimport Korvella\n"
                                            "Rectangle { width: 390; height: 844; color: \"#1E213E\"\n"
                                            "  SafeMarkdownText { objectName: \"text\"; x: 12; y: 12; maxWidth: 300 } }"),
                          QUrl(QStringLiteral("qrc:/bench/AnswerView.qml")));
        root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!root) throw std::runtime_error(component.errorString().toStdString());
        window.resize(390, 844);
        root->setParentItem(window.contentItem());
        window.show();
        text = root->findChild<QQuickItem *>(QStringLiteral("text"));
        document = text->property("document").value<SafeMarkdownDocument *>();
        frame();
    }
    void frame() {
        QCoreApplication::processEvents();
        window.grabWindow();
    }
    void show(const QString &markdown) { text->setProperty("markdown", markdown); }

    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QQuickItem *text = nullptr;
    SafeMarkdownDocument *document = nullptr;
};

AnswerView *view = nullptr;

void BM_StreamedAnswerOnScreen(benchmark::State &state) {
    double longest = 0;
    for (auto _ : state) {
        view->show(QString());
        view->frame();
        QString answer;
        for (int event = 0; event < 1000; ++event) {
            QString piece = event % 5 == 4 ? QStringLiteral("and that is **the** end of it.\n\n")
                                           : QStringLiteral("Some words of the coach's answer, ");
            piece += QString(100 - piece.size(), u'x');
            answer += piece;
            QElapsedTimer stretch;
            stretch.start();
            view->show(answer);
            view->frame();
            longest = std::max(longest, stretch.nsecsElapsed() / 1e6);
        }
        while (!view->document->settled()) view->frame();
    }
    state.counters["longest_ui_stretch_ms"] = longest;
}

void BM_OneHugeAnswerOnScreen(benchmark::State &state) {
    double longest = 0, growth = 0, settle = 0;
    QString huge;
    while (huge.size() < 1024 * 1024) huge += QStringLiteral("A line of a very long answer with **bold** words in it.\n\n");
    for (auto _ : state) {
        view->show(QString());
        view->frame();
        const double before = residentMiB();
        QElapsedTimer whole;
        whole.start();
        QElapsedTimer stretch;
        stretch.start();
        view->show(huge);
        view->frame();
        longest = std::max(longest, stretch.nsecsElapsed() / 1e6);
        while (!view->document->settled()) {
            stretch.restart();
            view->frame();
            longest = std::max(longest, stretch.nsecsElapsed() / 1e6);
        }
        settle = whole.nsecsElapsed() / 1e6;
        growth = residentMiB() - before;
    }
    state.counters["longest_ui_stretch_ms"] = longest;
    state.counters["ms_until_all_shown_is_laid_out"] = settle;
    state.counters["rss_growth_mib"] = growth;
    state.counters["rss_growth_per_answer_mib"] = growth / (huge.size() / (1024.0 * 1024.0));
}

BENCHMARK(BM_StreamedAnswerOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneHugeAnswerOnScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    {
        AnswerView answerView;
        view = &answerView;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        view = nullptr;
    }
    return 0;
}

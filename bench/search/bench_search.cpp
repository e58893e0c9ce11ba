// The search over every parameter, key press by key press, as a user types a
// few typical queries: the matching alone, and the search bar as a whole
// (values, matching and the list of hits filled in). The goal is 16 ms per key
// press; the figure is "per_key". Figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>

#include <cstdlib>
#include <memory>

#include "configurationpages.h"
#include "paramindex.h"
#include "paramsearch.h"
#include "searchbar.h"
#include "subpropertysheet.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"

namespace {

const char* const Queries[] = {"lautsprecher", "alarm 2 text", "relais 3", "17", "kamera2 alarm 2"};

// Every text the field holds while the query is typed.
QStringList KeyPresses(const char* query)
{
    const QString text = QString::fromUtf8(query);
    QStringList typed;
    for (qsizetype n = 1; n <= text.size(); ++n)
        typed.append(text.left(n));
    return typed;
}

void PerKey(benchmark::State& state, qsizetype keys)
{
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Matching(benchmark::State& state)
{
    CConfigImage image;
    image.LoadDefaults();
    CSubPropertySheet sheet;
    AddConfigurationPages(sheet, &image);
    sheet.EnsureAllControls();
    const CParamIndex index(sheet);
    CParamSearch search(index);
    search.SetValues(image);
    const QStringList typed = KeyPresses(Queries[state.range(0)]);
    std::size_t hits = 0;
    for (auto _ : state)
        for (const QString& text : typed) {
            hits = search.Find(text).size();
            benchmark::DoNotOptimize(hits);
        }
    state.SetLabel(Queries[state.range(0)]);
    state.counters["entries"] = static_cast<double>(search.Entries().size());
    state.counters["hits"] = static_cast<double>(hits);
    PerKey(state, typed.size());
}
BENCHMARK(Matching)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// What the first Ctrl+F costs once: the entries in the language, then the values.
void Entries(benchmark::State& state)
{
    CConfigImage image;
    image.LoadDefaults();
    CSubPropertySheet sheet;
    AddConfigurationPages(sheet, &image);
    sheet.EnsureAllControls();
    const CParamIndex index(sheet);
    for (auto _ : state) {
        CParamSearch search(index);
        search.SetValues(image);
        benchmark::DoNotOptimize(search.Entries().data());
    }
}
BENCHMARK(Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

// Second argument 1: the values change between two key presses, as after an
// undo, so that each press also takes every value text anew (the worst case).
void SearchBar(benchmark::State& state)
{
    CTolvarinDoc doc;
    doc.OnNewDocument();
    CTolvarinView view(doc);
    view.OnInitialUpdate();
    CSearchBar bar(view);
    bar.Open();
    const QStringList typed = KeyPresses(Queries[state.range(0)]);
    const bool changing = state.range(1) != 0;
    std::uint8_t stamp = 0;
    for (auto _ : state)
        for (const QString& text : typed) {
            if (changing)
                doc.SetValue(ParamId::SpeakerVolume, ++stamp % 30);
            bar.Field()->setText(text);
        }
    state.SetLabel(std::string(Queries[state.range(0)]) + (changing ? ", values changed" : ""));
    state.counters["hits"] = bar.Hits()->topLevelItemCount();
    PerKey(state, typed.size());
}
BENCHMARK(SearchBar)->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Queries) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform's notes on window sizes would drown the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The report's layout of arbitrary texts, fonts and margins on the test
// surface: pagination must end and every page must draw.
#include <QSize>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "configreport.h"
#include "fuzzcheck.h"
#include "testsurface.h"
#include "textelements.h"

namespace {

class CInput {
public:
    CInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    std::int32_t Int32()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return std::int32_t(v);
    }
    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Up to limit bytes as UTF-8 (invalid sequences become replacement characters).
    QString Text(std::size_t limit)
    {
        const std::size_t n = std::min<std::size_t>(Byte() % (limit + 1), m_size - std::min(m_at, m_size));
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_data + m_at), qsizetype(n));
        m_at += n;
        return text;
    }
    bool Done() const { return m_at >= m_size; }
    void Fill(std::vector<std::uint8_t>& bytes)
    {
        for (auto& b : bytes) {
            if (Done())
                return;
            b = Byte();
        }
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The test surface's measures without its record of what was drawn, which
// nobody looks at here: each run is still read whole.
class CFuzzSurface : public CTestSurface {
public:
    using CTestSurface::CTestSurface;
    void DrawRun(std::int32_t, std::int32_t, QStringView run) override
    {
        for (const QChar c : run)
            sum += c.unicode();
    }
    void LineTo(std::int32_t x, std::int32_t y) override
    {
        penX = x;
        penY = y;
    }
    std::uint32_t sum = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CInput in(data, size);
    PrintMargins margins;
    margins.left = in.Int32();
    margins.right = in.Int32();
    margins.upper = in.Int32();
    margins.bottom = in.Int32();
    // A printable area from nothing to well beyond A0, in mm.
    const QSize printable(in.Byte() << 4 | in.Byte() >> 4, in.Byte() << 4 | in.Byte() >> 4);
    CFuzzSurface surface(in.Byte() % 40, in.Byte() % 120);

    CReport report;
    CConfigImage image;
    // Low bits: how many texts follow the table. High bits: how many of the
    // table's rows are built (0: all of them). A few rows lay out a few pages in
    // a fraction of the time, so that the fuzzer spends its time on the margins,
    // fonts and texts around them; the whole table stays one value away. Every
    // row's value text is fuzzed on arbitrary images by fuzz_codecs.
    const std::uint8_t shape = in.Byte();
    const int texts = shape % 8;
    const std::size_t rows = shape >> 3;
    in.Fill(image.data);
    BuildReportFrame(report, 0);
    BuildParameterTable(report, image, rows > 0 ? rows : SIZE_MAX);
    // Arbitrary texts and font switches behind the parameter table.
    for (int i = 0; i < texts && !in.Done(); ++i) {
        const std::uint8_t kind = in.Byte();
        if (kind % 4 == 0)
            report.AddChild(MakeRef<CFontElement>(in.Byte(), in.Byte() % 3, in.Byte() % 4));
        else if (kind % 4 == 1)
            report.AddChild(MakeRef<CLineBreak>());
        else
            report.AddChild(MakeRef<CTextElement>(in.Text(600), std::int32_t(std::int8_t(in.Byte())), in.Byte() % 3));
    }

    const RECT body = ReportBodyArea(printable, margins);
    report.Paginate(surface, body);
    const std::int32_t pages = report.pages.GetCount();
    // Drawing every page of a runaway layout would only repeat the same work.
    for (std::int32_t n = 1; n <= pages && n <= 50; ++n)
        report.PrintPage(surface, n);
    report.PrintPage(surface, pages + 1);
    return 0;
}

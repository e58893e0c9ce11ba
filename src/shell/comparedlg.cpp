/*
 * Shows how two configuration images differ: a table with a row for each differing parameter and
 * each difference in reserved bits, or a text when there are none. The constructor compares and
 * fills the table once, so later changes to either image don't show. Each row carries its
 * parameter's id, which both the double click and the count in AskBeforeWriting depend on.
 * AskBeforeWriting turns a finished dialog into a question with an accepting button, while
 * NewCompareWindow ties a plain comparison to the document's view.
 */
#include "comparedlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "configtext.h"
#include "imagediff.h"
#include "modeltranslation.h"
#include "safewrite.h"
#include "tolvarindoc.h"
#include "tolvarinview.h"
#include "usermessage.h"
#include "windowfit.h"

namespace {

// Holds the parameter id in each cell, or 0 in rows that belong to no parameter; a real parameter
// must not use 0.
constexpr int IdRole = Qt::UserRole;

// Two hexadecimal digits, zero-filled: 10 becomes "0a".
QString ByteText(std::uint8_t b) { return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')); }

}  // namespace

CCompareDlg::CCompareDlg(const CConfigImage& mine, const CConfigImage& other, const QString& otherName, bool otherIsUnit,
                         QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(this)), m_empty(new QLabel(tr(COMPARE_EQUAL_TEXT), this)),
      m_stamps(NewPlainLabel(otherIsUnit ? UnitStampsText(other) : QString(), this))
{
    setObjectName(QStringLiteral("CompareDialog"));
    setWindowTitle(tr("Vergleich mit %1").arg(otherName));
    // Against a unit the stamps have their own label below the table, filled by UnitStampsText.
    const ImageDifferences differences = otherIsUnit ? DiffImagesWithoutStamps(mine, other) : DiffImages(mine, other);

    m_table->setObjectName(QStringLiteral("differenceTable"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({tr("Adresse"), tr("Beschreibung"),
                                        tr("Dieses Dokument"), otherName});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    auto addRow = [this](std::int32_t id, int offset, const QString& description, const QString& a, const QString& b) {
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QStringList cells{QString::number(offset), description, a, b};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Set on all columns, because the double click reports the cell that was hit, not the
            // row.
            item->setData(IdRole, id);
            m_table->setItem(row, column, item);
        }
    };
    for (const ParamDifference& d : differences.params)
        addRow(d.row->id, d.row->offset, ParamDescriptionText(*d.row), ShownValueText(mine, d.row->id),
               ShownValueText(other, d.row->id));
    // These rows show whole bytes in hexadecimal. Their id 0 makes a double click do nothing and
    // keeps them out of the count of changed values.
    for (const ByteDifference& d : differences.bytes)
        addRow(0, d.offset, tr("reservierte Bits"), ByteText(d.before), ByteText(d.after));
    m_table->resizeColumnsToContents();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Table and text share the same place in the layout, and exactly one of them is visible.
    m_table->setVisible(!differences.None());
    m_empty->setObjectName(QStringLiteral("equalText"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setVisible(differences.None());
    m_stamps->setObjectName(QStringLiteral("unitStamps"));
    m_stamps->setVisible(otherIsUnit);

    connect(m_table, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem* item) {
        const std::int32_t id = item->data(IdRole).toInt();
        if (id != 0)
            emit ParamActivated(id);
    });

    auto* buttons = m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Connected to the box and not to its buttons, so both connections outlast the exchange of
    // buttons in AskBeforeWriting. Close has the reject role; accepted has no button to trigger it
    // until then.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    m_headline = new QLabel(this);
    m_headline->setObjectName(QStringLiteral("headline"));
    m_headline->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_headline);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_empty, 1);
    layout->addWidget(m_stamps);
    layout->addWidget(buttons);
    ResizeToFit(this, QSize(720, 420));
}

// Expects the table filled by the constructor. Three parameter rows and one row of reserved bits
// give a headline with 3.
void CCompareDlg::AskBeforeWriting()
{
    setWindowTitle(tr("Vor dem Schreiben"));
    int changes = 0;
    for (int row = 0; row < m_table->rowCount(); ++row)
        changes += m_table->item(row, 0)->data(IdRole).toInt() != 0 ? 1 : 0;
    m_headline->setText(changes == 0   ? tr("Kein Wert ändert sich im Gerät.")
                        : changes == 1 ? tr("1 Wert ändert sich im Gerät:")
                                       : tr("%1 Werte ändern sich im Gerät:").arg(changes));
    m_headline->show();
    // Deletes the Close button, leaving just the two added below.
    m_buttons->clear();
    // Writing takes a while and replaces the unit's configuration: no Enter starts it.
    QPushButton* write = m_buttons->addButton(tr("&Schreiben"), QDialogButtonBox::AcceptRole);
    write->setAutoDefault(false);
    m_buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole)->setAutoDefault(false);
}

// The caller has to show the returned dialog and must not use the pointer after it is closed,
// since closing deletes it. The view is captured by reference and has to live as long as the
// dialog. With the window as context, the connection ends when either window or dialog is
// destroyed.
CCompareDlg* NewCompareWindow(QMainWindow& window, CTolvarinView& view, const CConfigImage& other,
                              const QString& otherName, bool otherIsUnit)
{
    auto* dialog = new CCompareDlg(view.Document(), other, otherName, otherIsUnit, &window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &CCompareDlg::ParamActivated, &window, [&window, &view](std::int32_t id) {
        window.activateWindow();
        if (!view.ShowParam(id))
            window.statusBar()->showMessage(CCompareDlg::tr("Dieser Parameter hat kein Eingabefeld."), 4000);
    });
    return dialog;
}

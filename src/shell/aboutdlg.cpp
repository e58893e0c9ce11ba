#include "aboutdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "tolvarinversion.h"
#include "usermessage.h"
#include "versionrecord.h"

QIcon ProgramIcon()
{
    QIcon icon;
    // Each size needs its own PNG in the resources; Qt then picks the one that suits the size
    // asked for.
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/tolvarin/icons/tolvarin-%1.png").arg(size), QSize(size, size));
    return icon;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Info über tolvarin"));

    auto* icon = new QLabel;
    icon->setPixmap(ProgramIcon().pixmap(48, 48));
    auto* product = new QLabel(tr("Tolvarin, Version %1").arg(QLatin1String(TOLVARIN_SHORT_VERSION)));
    auto* version = NewPlainLabel(GetVersionText());
    auto* copyright = NewPlainLabel(GetCopyrightText());

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The labels and buttons were created without a parent; adding them to this layout makes them
    // children of the dialog, which deletes them.
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(product, 0, 1);
    layout->addWidget(version, 1, 1);
    layout->addWidget(copyright, 2, 1);
    layout->addWidget(buttons, 0, 2, 3, 1, Qt::AlignTop);
    layout->setHorizontalSpacing(16);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Only a button inside the dialog can be its default.
    ok->setDefault(true);
}

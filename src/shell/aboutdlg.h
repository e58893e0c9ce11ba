#pragma once

#include <QDialog>

// "Info über tolvarin"
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// The program icon in the sizes the resources carry.
class QIcon;
QIcon ProgramIcon();

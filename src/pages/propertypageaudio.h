#pragma once

#include "bindingpage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Audio": loudspeaker and microphone levels, echo and room acoustics, and
// the DSP initialisation bytes. Four of the named settings are bits of two
// DSP bytes; the page keeps both views in agreement while the user edits.
class CPropertyPageAudio : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageAudio(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;

    // The 32 level texts, index = value.
    static QStringList LevelItems();

private:
    void OnRxSuppressionClicked();
    void OnTxSuppressionClicked();
    void OnFullDuplexClicked();
    void OnRoomAcousticsChosen(int index);
    void OnDspReg0HighChanged();
    void OnDspReg1HighChanged();

    QCheckBox* m_rxSuppressionCheck = nullptr;
    QCheckBox* m_txSuppressionCheck = nullptr;
    QCheckBox* m_fullDuplexCheck = nullptr;
    QComboBox* m_roomAcousticsCombo = nullptr;
    QLineEdit* m_dspReg0HighEdit = nullptr;
    QLineEdit* m_dspReg1HighEdit = nullptr;
};

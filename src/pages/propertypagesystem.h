#pragma once

#include "bindingpage.h"

class QCheckBox;
class QComboBox;

// "System": station name, call answering, PIN with confirmation, connection
// limit and the OSD initialisation bytes.
class CPropertyPageSystem : public CBindingPage {
    Q_OBJECT
public:
    explicit CPropertyPageSystem(CConfigImage* image, QWidget* parent = nullptr);

protected:
    void CreateControls() override;
    bool ValidateStore(CDataExchange& dx) override;
    void AfterLoad() override;

private:
    void EnablePinFields(bool enable);

    CParamEdit* m_pinEdit = nullptr;
    CParamEdit* m_pinConfirmEdit = nullptr;
    QCheckBox* m_usePinCheck = nullptr;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paramtable.h"

// One configuration of the unit: the raw image laid out by ParamTable, with
// typed access by parameter id. An id that is not in the table changes nothing.
class CConfigImage {
public:
    explicit CConfigImage(std::int32_t size = ConfigImageSize);
    virtual ~CConfigImage();

    CConfigImage(const CConfigImage&) = delete;
    CConfigImage& operator=(const CConfigImage&) = delete;

    static int FindParam(std::int32_t id);
    static std::int32_t GetParamKind(std::int32_t id);
    static std::int32_t GetParamSize(std::int32_t id);

    void LoadDefaults();
    void LoadDefault(std::int32_t id);
    // Whether the bytes or bits of the row hold its default (never for the PIN).
    bool HoldsDefault(const PARAMDEF& row) const;

    void GetValue(std::int32_t id, std::int32_t& value) const;
    void SetValue(std::int32_t id, std::int32_t value);
    // Texts are the image's single-byte characters, unconverted.
    void GetValueText(std::int32_t id, std::string& text) const;
    void SetValueText(std::int32_t id, const std::string& text);

    const std::int32_t size;
    std::vector<std::uint8_t> data;

private:
    void LoadRowDefault(const PARAMDEF& row);
    bool GetBit(const PARAMDEF& row, int fieldBit) const;
    void SetBit(const PARAMDEF& row, int fieldBit, bool on);
    bool Fits(const PARAMDEF& row) const;
    // The row's number or bits; the row fits.
    std::int32_t RowValue(const PARAMDEF& row) const;
    void SetRowValue(const PARAMDEF& row, std::int32_t value);
};

std::int32_t ParseHex(const std::string& text);

// The installation's default PIN, written into the PIN row of every new image.
// Accepts exactly five digits; anything else leaves the PIN empty (returns false).
bool SetInstallationDefaultPin(const std::string& digits);
const std::string& InstallationDefaultPin();

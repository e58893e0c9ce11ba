#pragma once

#include <QString>

// The document type in the desktop shell, and the program's profile.
//
// On Windows: registers ".tvc" as "Tolvarin.Document" for the current user
// (HKEY_CURRENT_USER\Software\Classes), opened and printed by program.
// Elsewhere the installation's desktop files do that and this does nothing.
void RegisterDocumentType(const QString& program);

// At every start: renews the registration where program runs from an
// installation for the current user (its folder is the one the installer
// recorded there), so that it names the program as it is now. A copy unpacked
// from the ZIP writes nothing, nor does an installation for all users, whose
// registration the installer keeps for every user.
void RenewDocumentRegistration(const QString& program);

// What /Unregister removes: the registration above and the settings store
// with the recent-file list. False when something stayed.
bool RemoveRegistrationAndProfile();

// The registry entries of the registration, relative to the classes key.
inline constexpr const char* DOCUMENT_EXTENSION = ".tvc";
inline constexpr const char* DOCUMENT_TYPE = "Tolvarin.Document";
inline constexpr const char* DOCUMENT_TYPE_NAME = "Tvc Document";

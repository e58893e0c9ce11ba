#pragma once

#include <QString>

// The document type in the desktop shell, and the program's profile.
//
// On Windows the program registers ".tvc" as "Tolvarin.Document" for the
// current user at every start (HKEY_CURRENT_USER\Software\Classes), pointing at
// program; elsewhere the installation's desktop files do that and this does
// nothing.
void RegisterDocumentType(const QString& program);

// What /Unregister removes: the registration above and the settings store
// with the recent-file list. False when something stayed.
bool RemoveRegistrationAndProfile();

// The registry entries of the registration, relative to the classes key.
inline constexpr const char* DOCUMENT_EXTENSION = ".tvc";
inline constexpr const char* DOCUMENT_TYPE = "Tolvarin.Document";
inline constexpr const char* DOCUMENT_TYPE_NAME = "Tvc Document";

/*
 * Passes term lookups to Localization and logs the format errors that the header's Format template
 * catches.
 */
#include "core/StringExt.h"

#include "platform/Localization.h"
#include "platform/Log.h"

std::string StringExt::Locale(std::string_view term) { return engine::Localization::Translate(term); }

void StringExt::ReportFormatError(const FormatError& error) {
  engine::Log::Error(std::string("StringExt.Format: ") + error.what());
}

// SPDX-License-Identifier: MIT
#pragma once

// The object names of the program's windows and controls, in one place: the
// windows set them, and tests, style sheets and accessibility tools find the
// controls by them.
namespace hourglen::objectNames {

// The main window.
inline constexpr const char* mainWindow = "mainWindow";
inline constexpr const char* projectList = "projectList";
inline constexpr const char* projectMenu = "projectMenu";
inline constexpr const char* searchField = "searchField";
inline constexpr const char* searchCount = "searchCount";
inline constexpr const char* setActiveButton = "setActiveButton";
inline constexpr const char* stopButton = "stopButton";
inline constexpr const char* newProjectButton = "newProjectButton";
inline constexpr const char* deleteButton = "deleteButton";
// The pause in words ("Paused by hand", "Paused: no input since 16:12"), or
// the idle time a pause left out, beside its commands.
inline constexpr const char* timingNote = "timingNote";
inline constexpr const char* countIdleButton = "countIdleButton";
inline constexpr const char* pauseButton = "pauseButton";
// "Time spent on currently active project:" or "... last active project:".
inline constexpr const char* activeClockCaption = "activeClockCaption";
inline constexpr const char* activeClock = "activeClock";
inline constexpr const char* idleClockCaption = "idleClockCaption";
inline constexpr const char* idleClock = "idleClock";
inline constexpr const char* totalCaption = "totalCaption";
inline constexpr const char* totalFigure = "totalFigure";
inline constexpr const char* allRecordsOption = "allRecordsOption";
inline constexpr const char* sinceDateOption = "sinceDateOption";
inline constexpr const char* sinceDate = "sinceDate";
inline constexpr const char* aboutButton = "aboutButton";
inline constexpr const char* settingsButton = "settingsButton";
inline constexpr const char* closeButton = "closeButton";

// The settings dialog.
inline constexpr const char* idleFrame = "idleFrame";
inline constexpr const char* idlePauseCheck = "idlePauseCheck";
inline constexpr const char* idleExplanation = "idleExplanation";
inline constexpr const char* idleMinutes = "idleMinutes";
inline constexpr const char* idleMinutesUnit = "idleMinutesUnit";
inline constexpr const char* idleNoticesCheck = "idleNoticesCheck";
inline constexpr const char* noIdleSource = "noIdleSource";
inline constexpr const char* languageChoice = "languageChoice";
// Shown once another language is chosen: it takes effect at the next start.
inline constexpr const char* languageNote = "languageNote";
inline constexpr const char* okButton = "okButton";
inline constexpr const char* cancelButton = "cancelButton";

// The About dialog; its Close button is closeButton.
inline constexpr const char* aboutTitle = "aboutTitle";
inline constexpr const char* aboutDescription = "aboutDescription";
inline constexpr const char* aboutAuthor = "aboutAuthor";
inline constexpr const char* websiteButton = "websiteButton";

// The records dialog.
inline constexpr const char* recordsDialog = "recordsDialog";

// The report window; its Close button is closeButton.
inline constexpr const char* reportWindow = "reportWindow";
inline constexpr const char* reportRange = "reportRange";
inline constexpr const char* reportFrom = "reportFrom";
inline constexpr const char* reportTo = "reportTo";
inline constexpr const char* reportGrouping = "reportGrouping";
inline constexpr const char* decimalHours = "decimalHours";
inline constexpr const char* reportProjects = "reportProjects";
inline constexpr const char* reportTable = "reportTable";
inline constexpr const char* reportChart = "reportChart";
inline constexpr const char* chartNote = "chartNote";
inline constexpr const char* reportFooter = "reportFooter";
inline constexpr const char* exportCsvButton = "exportCsvButton";
inline constexpr const char* exportPngButton = "exportPngButton";
inline constexpr const char* refreshButton = "refreshButton";

} // namespace hourglen::objectNames

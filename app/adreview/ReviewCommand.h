#pragma once
#include <filesystem>
#include <optional>
#include <ostream>

namespace pw {

struct ReviewOptions {
    std::filesystem::path trace;
    std::optional<std::filesystem::path> html;
};

// Exit statuses of inspect: the trace explained without warnings, with warnings, unreadable.
inline constexpr int kReviewClean = 0;
inline constexpr int kReviewWarned = 3;
inline constexpr int kReviewUnreadable = 2;

// Explains the advert requests of a trace on `out` (and as a page when asked); an unreadable
// trace is one line on `err`. Returns the exit status; a page that cannot be written is 1.
int reviewTrace(const ReviewOptions& options, std::ostream& out, std::ostream& err);

}  // namespace pw

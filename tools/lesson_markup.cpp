// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/lesson/lesson_texts.h"
#include "tools/page_markup.h"

namespace heron::markup {

// Writes one HTML section to the stream in a single pass, from its heading to the printed
// worksheet. It is a frame: the visible words come from the texts constants, while table bodies,
// lists, drawings and many paragraphs are left empty under ids by which they can be found and
// filled. Three steps share one nesting: the first chain stops inside the table's heading row, the
// loop adds cells to that row, and the last chain closes it and all that is still open. A tag
// moved in one step must therefore be matched in the others.
void WriteLesson(std::ostream& out) {
  // Words pass through here before they enter the markup, in attributes such as aria-label and
  // download as well as between tags. The literal pieces are markup already and go out as they
  // are.
  const auto text = [](std::string_view words) { return Escaped(words); };
  // The section starts in its empty state: lesson-empty shows and lesson-filled is hidden, along
  // with all it holds up to the table's buttons. The next button and lesson-own carry a hidden of
  // their own, so showing lesson-filled does not reveal them. The paragraphs with role status
  // stand empty from the start, since screen readers announce changes to a status region that is
  // already there. Each label's for names the id of its input, so the two change together.
  out << "<section id=\"rechenweg\" aria-labelledby=\"rechenweg-heading\">\n"
      << "<h2 id=\"rechenweg-heading\">" << text(texts::kLesson) << "</h2>\n"
      << "<p id=\"lesson-link-note\" class=\"note\" role=\"status\"></p>\n"
      << "<p id=\"lesson-empty\">" << text(texts::kLessonEmpty) << "</p>\n"
      << "<div id=\"lesson-filled\" hidden>\n"
      << "<div class=\"lesson-actions\" id=\"lesson-stepping\"><label class=\"switch\"><input "
         "type=\"checkbox\" id=\"lesson-stepwise\"> "
      << text(texts::kLessonStepwise)
      << "</label><button id=\"lesson-next\" type=\"button\" hidden>"
      << text(texts::kLessonNextLoop) << "</button></div>\n"
      << "<div id=\"lesson-start\"><label for=\"lesson-start-value\">"
      << text(texts::kLessonStartValue)
      << "</label> <input id=\"lesson-start-value\" type=\"text\" inputmode=\"decimal\" "
         "autocomplete=\"off\" aria-describedby=\"lesson-start-hint\"> <button "
         "id=\"lesson-start-use\" type=\"button\">"
      << text(texts::kLessonStartUse) << "</button><span id=\"lesson-start-hint\" class=\"note\">"
      << text(texts::kLessonStartEmpty)
      << "</span><p id=\"lesson-start-said\" class=\"note\" role=\"status\"></p></div>\n"
      << "<div id=\"lesson-own\" hidden><label for=\"lesson-own-value\">"
      << text(texts::kLessonOwnValue)
      << "</label> <input id=\"lesson-own-value\" type=\"text\" inputmode=\"decimal\" "
         "autocomplete=\"off\"> <button id=\"lesson-own-check\" type=\"button\">"
      << text(texts::kLessonOwnCheck)
      << "</button><p id=\"lesson-own-said\" role=\"status\"></p></div>\n"
      << "<p id=\"lesson-rule\"></p>\n<p id=\"lesson-stored\" class=\"note\"></p>\n"
      << "<p id=\"lesson-start-compared\"></p>\n"
      << "<div id=\"lesson-work\"><div id=\"lesson-rows\">"
      << "<p id=\"lesson-caption\" class=\"caption\"></p>"
      << "<div class=\"lesson-scroll\"><table id=\"lesson-table\" role=\"table\" "
         "aria-labelledby=\"lesson-caption\"><thead><tr role=\"row\">";
  // The order here is the order of the columns, and cells put into the body line up with it by
  // position. The column for kLessonOwn follows after the loop as the sixth, because it alone has
  // the class own.
  for (const std::string_view column :
       {texts::kLessonLoop, texts::kLessonSideX, texts::kLessonSideY, texts::kLessonDifference,
        texts::kLessonDigits}) {
    out << "<th scope=\"col\" role=\"columnheader\">" << text(column) << "</th>";
  }
  // In an SVG later elements are painted over earlier ones, so the grid lies at the bottom and the
  // labels on top. Both view boxes match their width and height, which makes one drawing unit one
  // CSS pixel at the set size. The titles are empty here, and aria-labelledby takes each picture's
  // name from them. The link lesson-csv has a file name but no href, so it leads nowhere until one
  // is set. After its buttons lesson-filled closes, and the explanation, the link button and the
  // worksheet stand outside it.
  out << "<th class=\"own\" scope=\"col\" role=\"columnheader\">" << text(texts::kLessonOwn)
      << "</th></tr></thead><tbody></tbody></table></div></div>\n"
      << "<figure id=\"lesson-figure\"><svg id=\"lesson-picture\" role=\"img\" width=\"260\" "
         "height=\"260\" viewBox=\"0 0 260 260\" aria-labelledby=\"lesson-picture-title\">"
         "<title id=\"lesson-picture-title\"></title><g id=\"lesson-grid\" class=\"grid\"></g>"
         "<g id=\"lesson-rects\"></g><rect id=\"lesson-square\" class=\"root\"></rect>"
         "<polyline id=\"lesson-hyperbola\" class=\"hyperbola\"></polyline>"
         "<rect id=\"lesson-rect\" class=\"sides\"></rect><g id=\"lesson-leaves\" "
         "class=\"leaves\"></g><g id=\"lesson-labels\"></g></svg>"
      << "<figcaption id=\"lesson-picture-caption\"></figcaption>"
         "<p id=\"lesson-grid-note\" class=\"note\"></p></figure></div>\n"
      << "<div id=\"lesson-loop\"><h3 id=\"lesson-loop-heading\">" << text(texts::kLessonThisLoop)
      << "</h3><ul id=\"lesson-loop-steps\"></ul><p id=\"lesson-interval\"></p></div>\n"
      << "<p id=\"lesson-ended\" role=\"status\"></p>\n"
      << "<p id=\"lesson-bound\"></p>\n<ol id=\"lesson-steps\"></ol>\n"
      << "<p id=\"lesson-nesting\"></p><ol id=\"lesson-nesting-first\"></ol><details "
         "id=\"lesson-nesting-more\"><summary>"
      << text(texts::kLessonAllIntervals) << "</summary><ol id=\"lesson-nesting-rest\"></ol></details>\n"
      << "<figure id=\"lesson-distance-figure\"><svg id=\"lesson-distance\" role=\"img\" "
         "width=\"300\" height=\"170\" viewBox=\"0 0 300 170\" "
         "aria-labelledby=\"lesson-distance-title\"><title id=\"lesson-distance-title\"></title>"
         "<g id=\"lesson-distance-axis\" class=\"grid\"></g>"
         "<polyline id=\"lesson-distance-line\" class=\"distance\"></polyline>"
         "<g id=\"lesson-distance-points\"></g><g id=\"lesson-distance-loops\"></g></svg><figcaption>"
      << text(texts::kLessonDistanceTitle) << "</figcaption></figure>\n"
      << "<div class=\"lesson-actions\" id=\"lesson-table-actions\"><button id=\"lesson-copy\" "
         "type=\"button\">"
      << text(texts::kLessonCopy) << "</button><a id=\"lesson-csv\" download=\""
      << text(texts::kLessonCsvName) << "\">" << text(texts::kLessonCsv)
      << "</a><button id=\"lesson-print\" type=\"button\">" << text(texts::kLessonPrint)
      << "</button><button id=\"lesson-worksheet-print\" type=\"button\">"
      << text(texts::kLessonWorksheet) << "</button></div>\n</div>\n"
      << "<div id=\"lesson-why\" hidden><h3 id=\"lesson-why-heading\">" << text(texts::kLessonWhy)
      << "</h3><p id=\"lesson-explanation\"></p></div>\n"
      << "<div class=\"lesson-actions\"><button id=\"lesson-link\" type=\"button\">"
      << text(texts::kLessonLink) << "</button></div>\n"
      << "<p id=\"lesson-said\" class=\"note\" role=\"status\"></p>\n"
      << "<textarea id=\"lesson-copy-text\" readonly hidden rows=\"4\" spellcheck=\"false\" "
         "aria-label=\""
      << text(texts::kLessonCopyField) << "\"></textarea>\n"
      << "<p id=\"lesson-earlier\" class=\"print-only\">" << text(texts::kLessonEarlierResult)
      << "</p>\n"
      << "<div id=\"worksheet\" class=\"print-only\"><section class=\"sheet\"><h2 "
         "id=\"worksheet-title\"></h2><p id=\"worksheet-rule\"></p><p id=\"worksheet-task\"></p>"
         "<table id=\"worksheet-table\"><thead><tr><th>"
      << text(texts::kLessonLoop) << "</th><th>" << text(texts::kLessonSideX) << "</th><th>"
      << text(texts::kLessonSideY) << "</th></tr></thead><tbody></tbody></table></section>"
      << "<section class=\"sheet\"><h2>" << text(texts::kLessonSolutions)
      << "</h2><table id=\"worksheet-solutions\"><thead><tr><th>" << text(texts::kLessonLoop)
      << "</th><th>" << text(texts::kLessonSideX) << "</th><th>" << text(texts::kLessonSideY)
      << "</th></tr></thead><tbody></tbody></table></section></div>\n"
      << "</section>\n";
}

}  // namespace heron::markup

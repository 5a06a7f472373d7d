// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/texts/texts.h"
#include "core/window/keys.h"
#include "core/window/placement.h"
#include "tools/page_markup.h"

namespace heron::markup {
namespace {

// The keys the form may take in its window, as the page names them, for the
// page to hold until the module is there to decide: "Enter", "Escape",
// "Space", "Tab" and "Alt+Letter" for a letter with Alt.
std::string FormKeys() {
  std::string names;
  for (const heron::KeyRule& rule : heron::kKeyRules) {
    if (rule.effect == heron::KeyEffect::kPassOn ||
        (rule.places & static_cast<std::uint8_t>(heron::KeyPlace::kWindow)) == 0) {
      continue;
    }
    std::string name;
    switch (rule.key) {
      case heron::Key::kEnter:
        name = "Enter";
        break;
      case heron::Key::kEscape:
        name = "Escape";
        break;
      case heron::Key::kSpace:
        name = "Space";
        break;
      case heron::Key::kTab:
        name = "Tab";
        break;
      case heron::Key::kLetter:
        name = rule.held == heron::Held::kAlt ? "Alt+Letter" : "Letter";
        break;
      case heron::Key::kOther:
        continue;
    }
    if ((" " + names + " ").find(" " + name + " ") == std::string::npos) {
      names += (names.empty() ? "" : " ") + name;
    }
  }
  return names;
}

// The error box and the progress box, which the page opens over the window
// when the form asks; their caption is the window's title, which the page
// gives them, as the texts they show.
void WriteBoxes(std::ostream& out) {
  const auto caption = [](std::string_view id) {
    return "<div class=\"dialog-title\"><span id=\"" + std::string(id) + "\"></span>";
  };
  out << "<template id=\"error-box\"><div id=\"error\" class=\"dialog\" role=\"alertdialog\" "
         "aria-modal=\"true\" aria-labelledby=\"error-caption\" aria-describedby=\"error-text\">"
      << caption("error-caption")
      << "</div><div class=\"body\"><div class=\"stop\" aria-hidden=\"true\"></div>"
         "<p id=\"error-text\" class=\"message\"></p></div><div class=\"buttons\">"
         "<button class=\"ok\">"
      << Escaped(texts::kOk) << "</button></div></div></template>\n"
      << "<template id=\"progress-box\"><div id=\"progress\" class=\"dialog\" role=\"dialog\" "
         "aria-modal=\"true\" aria-labelledby=\"progress-caption\" "
         "aria-describedby=\"progress-text\">"
      << caption("progress-caption") << "<button class=\"box close\" title=\""
      << Escaped(texts::kClose) << "\" aria-label=\"" << Escaped(texts::kClose)
      << "\" tabindex=\"-1\"></button></div><p id=\"progress-text\" class=\"message\"></p>"
         "<progress></progress><div class=\"buttons\"><button class=\"cancel\">"
      << Escaped(texts::kCancel) << "</button></div></div></template>\n";
}

// The share of a field's hit area, where it must grow to take a finger,
// that goes above the field: as the free room above it is to the room above
// and below, up to the next control that takes the pointer or the extent's
// edge, so that no two hit areas meet.
double ShareAbove(const design::ControlDesign& field) {
  const design::Rect& at = field.bounds;
  int above = at.top;
  int below = design::kControlsExtent.height - (at.top + at.height);
  for (const design::ControlDesign& other : design::kControls) {
    const design::Rect& them = other.bounds;
    if (other.kind == design::Kind::kLabel || &other == &field ||
        them.left >= at.left + at.width || at.left >= them.left + them.width) {
      continue;
    }
    if (them.top + them.height <= at.top) above = std::min(above, at.top - (them.top + them.height));
    if (them.top >= at.top + at.height) below = std::min(below, them.top - (at.top + at.height));
  }
  return above + below == 0 ? 0.5 : static_cast<double>(above) / (above + below);
}

}  // namespace

void WriteWindow(std::ostream& out, std::ostream& style) {
  const std::string caption = Escaped(design::kCaption);
  const auto box = [](std::string_view kind, std::string_view words) {
    return "<button class=\"box " + std::string(kind) + "\" title=\"" + Escaped(words) +
           "\" aria-label=\"" + Escaped(words) + "\" tabindex=\"-1\"></button>";
  };
  out << "<main>\n<div id=\"Form1\" class=\"window\" role=\"application\" aria-label=\"" << caption
      << "\" data-form-keys=\"" << FormKeys() << "\">\n<div class=\"title-bar\">" << IconImage()
      << "<h1 class=\"caption\">" << caption << "</h1>" << box("minimise", texts::kMinimise)
      << box("maximise", texts::kMaximise) << box("close", texts::kClose)
      << "</div>\n<div class=\"client\"><div class=\"extent\">\n";
  const design::Colour colour = design::kWindowColour;
  style << "#Form1 { left: " << Px(design::kPosition.x) << "; top: " << Px(design::kPosition.y)
        << "; width: " << Px(design::kOuterSize.width)
        << "; height: " << Px(design::kOuterSize.height) << "; }\n"
        << ".client { background: rgb(" << int{colour.red} << "," << int{colour.green} << ","
        << int{colour.blue} << "); }\n"
        << ".extent { width: " << Px(design::kControlsExtent.width)
        << "; height: " << Px(design::kControlsExtent.height) << "; }\n"
        << ".button { gap: " << Px(design::kGlyphSpacing) << "; }\n";
  for (const design::ControlDesign& row : design::kControls) {
    const std::string name(row.name);
    const int font = row.typeface == design::Typeface::kWindow ? design::kWindowFont.height
                                                               : design::kLabelFont.height;
    style << "#" << name << " { left: " << Px(row.bounds.left) << "; top: " << Px(row.bounds.top);
    if (row.kind != design::Kind::kLabel) {
      style << "; width: " << Px(row.bounds.width) << "; height: " << Px(row.bounds.height);
    }
    style << "; font-size: " << Px(font) << "; }\n";
    const std::string id = "id=\"" + name + "\" data-control=\"" + name + "\"";
    if (row.kind == design::Kind::kLabel) {
      out << "<span " << id << " class=\"label\">" << Escaped(row.caption) << "</span>\n";
    } else if (row.kind == design::Kind::kEdit) {
      // The text keyboard: no number pad has the minus sign and the "E" that
      // both fields take; Enter reads "go", for it computes.
      // The first control alone is in the document's Tab order, so that Tab
      // into the page comes to it; within the window the form moves the
      // focus.
      const bool first = row.control == design::kTabOrder.front();
      out << "<label for=\"" << name << "\" class=\"hit\" aria-hidden=\"true\"></label>";
      style << ".hit[for=\"" << name << "\"] { left: " << Px(row.bounds.left)
            << "; width: " << Px(row.bounds.width) << "; --top: " << Px(row.bounds.top)
            << "; --height: " << Px(row.bounds.height) << "; --above: " << ShareAbove(row)
            << "; }\n";
      out << "<input " << id << " type=\"text\" class=\"edit\" aria-label=\""
          << Escaped(row.accessible_name)
          << "\" autocomplete=\"off\" spellcheck=\"false\" inputmode=\"text\" enterkeyhint=\"go\" "
             "autocapitalize=\"off\" tabindex=\""
          << (first ? "0" : "-1") << "\">\n";
    } else {
      // A caption's mnemonic: the letter after "&", shown underlined.
      const std::string_view text = row.caption;
      const std::size_t mark = text.find('&');
      out << "<button " << id << " class=\"button\" aria-keyshortcuts=\"Alt+"
          << design::MnemonicOf(text) << "\" tabindex=\"-1\">" << GlyphImage(row.glyph)
          << "<span class=\"caption-text\">" << Escaped(text.substr(0, mark)) << "<u>"
          << Escaped(text.substr(mark + 1, 1)) << "</u>" << Escaped(text.substr(mark + 2))
          << "</span></button>\n";
    }
    // The focus at once in the control a first activation gives it, as soon
    // as it is there, with what was typed before; keys the form may take
    // wait for the module (see boot.js).
    if (row.control == heron::FocusOnActivation(std::nullopt)) {
      out << "<script>\nheronFirstField(document.getElementById(\"" << name << "\"));\n</script>\n";
    }
  }
  // The lesson view's place beside the window at the design's place, or
  // below it where the page is too narrow; the module places both again
  // for the page it finds.
  const design::Placement at_design{design::kPosition, 1.0};
  const design::PanelPlacement beside =
      design::PlacePanel({1 << 20, 1 << 20}, at_design, design::kPanelWidth);
  const design::PanelPlacement below = design::PlacePanel({0, 0}, at_design, design::kPanelWidth);
  const auto panel = [](const design::PanelPlacement& at) {
    return "#rechenweg { left: " + Px(at.at.x) + "; top: " + Px(at.at.y) + "; }\n";
  };
  style << panel(beside)
        << "@media (max-width: " << beside.at.x + design::kPanelWidth + design::kPanelGap / 2 - 1
        << "px) {\n"
        << panel(below) << "}\n";
  out << "</div></div>\n";
  for (const std::string_view edge : {"n", "e", "s", "w", "ne", "se", "sw", "nw"}) {
    out << "<div class=\"edge " << edge << "\" data-edge=\"" << edge << "\"></div>";
  }
  out << "\n</div>\n<div id=\"taskbar\" hidden><button class=\"task\">" << IconImage()
      << "<span></span></button></div>\n"
      << "<div id=\"ended\" hidden role=\"status\"><p>" << Escaped(texts::kEnded)
      << "</p><button id=\"start-again\">" << Escaped(texts::kStartAgain)
      << "</button></div>\n"
      // What a screen reader says once a result shows; the focus stays put.
      << "<div id=\"announcement\" class=\"spoken\" role=\"status\" aria-live=\"polite\"></div>\n";
  WriteBoxes(out);
  out << "</main>\n";
}

}  // namespace heron::markup

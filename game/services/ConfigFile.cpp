/*
 * Turns the text of the remote configuration into a checked XML document and copies its sections
 * into the Ad_Configs record. ParseConfigDocument rejects unusable text; ApplyConfigFile then
 * walks the section table and hands each element to the matching Reader method, which writes the
 * record and signals effects. Section reads the attributes and throws Stop on a bad one, which
 * ApplyConfigFile turns into the outcome. There is no rollback, so table order decides what a
 * stopped file has already changed.
 */
#include "game/services/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <set>

#include "engine/math/random.h"

namespace game {
namespace {

constexpr int kMoreGamesSlots = 10;
constexpr int kGiftAmounts = 20;

// Reading stops here; the reason names the section and what was wrong.
struct Stop {
    // Becomes stoppedAt in the outcome, for example "Addelay.AdStartLvl is missing".
    std::string why;
};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Calls fn with each piece of a list value between underscores until it returns false.
template <class Fn>
void forEachPiece(std::string_view text, Fn&& fn) {
    // "2_5_9" gives 2, 5 and 9. An empty text still gives one empty piece, and "2__5" gives an
    // empty one in the middle; the integer parser rejects both.
    for (size_t from = 0;;) {
        const size_t to = text.find('_', from);
        if (!fn(text.substr(from, to == std::string_view::npos ? to : to - from))) return;
        if (to == std::string_view::npos) return;
        from = to + 1;
    }
}

// One section element; its attribute readers stop the reading when a value is missing or malformed.
class Section {
  public:
    Section(const pugi::xml_node& node, const char* name) : node_(node), name_(name) {}

    // Tests for presence, not content: an attribute written with an empty value counts as there.
    bool has(const char* attribute) const { return !node_.attribute(attribute).empty(); }
    std::string Text(const char* attribute) const { return required(attribute).value(); }
    int32_t Int(const char* attribute) const {
        auto v = ParseConfigInt(required(attribute).value());
        if (!v) fail(attribute, "is not a 32-bit integer");
        return *v;
    }
    // Calls each for every number of the list in order, so that the entries before a bad one stay applied.
    void List(const char* attribute, const std::function<void(size_t, int32_t)>& each) const {
        size_t index = 0;
        forEachPiece(required(attribute).value(), [&](std::string_view piece) {
            auto v = ParseConfigInt(piece);
            if (!v) fail(attribute, "holds a value that is not a 32-bit integer");
            each(index++, *v);
            return true;
        });
    }
    // Leaves through an exception, so the callers need no error paths of their own;
    // ApplyConfigFile catches it.
    [[noreturn]] void fail(const char* attribute, const std::string& what) const {
        throw Stop{std::string(name_) + "." + attribute + " " + what};
    }

  private:
    pugi::xml_attribute required(const char* attribute) const {
        pugi::xml_attribute a = node_.attribute(attribute);
        if (a.empty()) fail(attribute, "is missing");
        return a;
    }
    pugi::xml_node node_;
    // Not owned; it must outlive the Section. The names passed in are the literals of the section
    // table.
    const char* name_;
};

// Appends to a record list.
auto appendTo(std::vector<int32_t>& list) {
    // Holds the list by reference, so the returned function must not outlive the list.
    return [&list](size_t, int32_t v) { list.push_back(v); };
}
// Replaces a record list, entry by entry.
void replace(const Section& s, const char* attribute, std::vector<int32_t>& list) {
    // Clearing comes before the attribute is looked up, so a stop in List leaves the list empty or
    // with just the entries before the bad one.
    list.clear();
    s.List(attribute, appendTo(list));
}
// Sets the switches of an array by position; a list longer than the array stops the reading.
template <class Entry, size_t N>
void setSwitches(const Section& s, const char* attribute, std::array<Entry, N>& switches) {
    s.List(attribute, [&](size_t i, int32_t v) {
        // The bound is checked per entry, so with N switches the first N are already set when
        // entry N + 1 stops the reading. A shorter list leaves the remaining switches as they
        // were.
        if (i >= N) s.fail(attribute, "is longer than its " + std::to_string(N) + " switches");
        // Only 1 switches on; 0, 2 or a negative number switches off.
        switches[i].IsActive = v == 1;
    });
}

// Adds a random multiple of 100 to the base: 500 coins with a draw of 3 give 800. The sum is
// formed in 64 bits and clamped, so a base near the 32-bit limit ends at the limit instead of
// overflowing.
int32_t giftAmount(int32_t coins) {
    const int64_t amount = int64_t{coins} + 100 * int64_t{rexo::Random::range(1, 10)};
    return static_cast<int32_t>(std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// One method per section, named after it and reached through the member pointers in kSections. The
// methods run in table order and share the record and the effects, both held by reference and
// owned by the caller.
class Reader {
  public:
    Reader(Ad_Configs& c, ConfigFileEffects& e) : c_(c), e_(e) {}

    void Addelay(const Section& s) {
        c_.AdDelay = s.Int("Addelay");
        c_.LastAdShownTime = -static_cast<float>(c_.AdDelay);  // the next interstitial is not held back
        c_.AdStartFromlvl = s.Int("AdStartLvl");
    }
    void Version(const Section& s) { c_.CurrentVersion = s.Text("Version"); }
    void PopUpLvls(const Section& s) {
        replace(s, "RateInLvls", c_.RatingPopInLevels);
        replace(s, "ShareInLvls", c_.SharingPopInLevels);
        // Without GiftInLvls the section ends here and GiftCoins is not needed; with it, GiftCoins
        // is required.
        if (!s.has("GiftInLvls")) return;
        s.List("GiftInLvls", appendTo(c_.GiftPopInLevels));
        const int32_t coins = s.Int("GiftCoins");
        // Each entry has its own random draw, so the amounts vary around the same base. They are
        // appended, like the gift levels, behind whatever the record already holds.
        for (int i = 0; i < kGiftAmounts; ++i) c_.GiftBoxCoinsList.push_back(giftAmount(coins));
    }
    void WatchToUnlockPop(const Section& s) {
        // Both lists are appended to, not replaced, so entries already in the record stay in
        // front.
        s.List("LCCount", appendTo(c_.WatchToUnlockPopList_LC));
        s.List("LFCount", appendTo(c_.WatchToUnlockPopList_LF));
    }
    void AdType(const Section& s) {
        replace(s, "RotationType", c_.RotationAdsList);
        replace(s, "RotationRewardType", c_.RotationVideoAdsList);
        // The banner and priority lists are optional; when the attribute is absent, the record
        // keeps the list it had.
        if (s.has("RotationBannerType")) replace(s, "RotationBannerType", c_.RotationBannerAdsList);
        if (s.has("AdPriority")) replace(s, "AdPriority", c_.AdPriorityList);
        // Called after all the lists are in place, since the rebuild works from them; a bad list
        // stops the reading before this point.
        e_.RotationListsChanged();
    }
    void AdIn(const Section& s) {
        setSwitches(s, "pages", c_.M_Ad_ButtonAction);
        setSwitches(s, "BannerAdPages", c_.M_Ad_BannerAtPage);
        c_.IsAdsOn = s.Int("AdsOn");
        c_.IsMenuAdOn = s.Int("MenuAdOn");
        // Either switch at 0 is enough. Both numbers are stored first, so the effect sees the new
        // values in the record.
        if (c_.IsMenuAdOn == 0 || c_.IsAdsOn == 0) e_.OpenMenuNow();
    }
    void Debug(const Section& s) {
        // The record keeps the number as read, while the effect is told on for 1 alone.
        c_.IsDebugOn = s.Int("IsOn");
        e_.DebugSwitch(c_.IsDebugOn == 1);
    }
    void UnityAds(const Section& s) { e_.UnityAdsId(s.Text("ID")); }
    void IsAds(const Section& s) { e_.IronSourceId(s.Text("ID")); }
    void moregames(const Section& s) {
        c_.MgImgLinkList.clear();
        c_.MgLinkToList.clear();
        // A missing IsMgOn counts as 0. The lists were emptied above, so any value other than 1
        // leaves them empty.
        const int32_t on = s.has("IsMgOn") ? s.Int("IsMgOn") : 0;
        if (on == 1) {
            // A missing picture leaves no gap; link j belongs to the j-th picture collected.
            for (int n = 1; n <= kMoreGamesSlots; ++n)
                if (const std::string key = "mgImgLink" + std::to_string(n); s.has(key.c_str()))
                    c_.MgImgLinkList.push_back(s.Text(key.c_str()));
            // Runs over the pictures found, not the slots: with mgImgLink1, mgImgLink3 and
            // mgImgLink7 present, three pictures are collected and mgLinkto1 to mgLinkto3 are
            // looked up.
            for (size_t j = 1; j <= c_.MgImgLinkList.size(); ++j)
                if (const std::string key = "mgLinkto" + std::to_string(j); s.has(key.c_str()))
                    c_.MgLinkToList.push_back(s.Text(key.c_str()));
        }
        // Reported even when the count is 0, so that the receiver can drop its old pictures.
        e_.MoreGamesPictures(c_.MgImgLinkList.size());
    }

  private:
    Ad_Configs& c_;
    ConfigFileEffects& e_;
};

// Decides what ApplyConfigFile does when the announcing attribute or the element is absent: skip
// the row or stop the reading.
enum class Kind {
    Announced,          // read when GameData carries the section's name; its element is then required
    AnnouncedOptional,  // the same, but a missing element is skipped
    Plain,              // read when its element exists
    Required,           // its element must exist
};

// Ties an element name to its handling. The name serves both as the child element and as the
// announcing attribute on GameData.
struct SectionRow {
    const char* name;
    Kind kind;
    void (Reader::*apply)(const Section&);
};

// The order is the order of application. Moving a row changes which sections are already in the
// record when a later one stops the reading, and the order in which effects fire.
constexpr SectionRow kSections[] = {
    {"Addelay", Kind::Announced, &Reader::Addelay},
    {"Version", Kind::Announced, &Reader::Version},
    {"PopUpLvls", Kind::Announced, &Reader::PopUpLvls},
    {"WatchToUnlockPop", Kind::AnnouncedOptional, &Reader::WatchToUnlockPop},
    {"AdType", Kind::Required, &Reader::AdType},
    {"AdIn", Kind::Announced, &Reader::AdIn},
    {"Debug", Kind::Plain, &Reader::Debug},
    {"UnityAds", Kind::Plain, &Reader::UnityAds},
    {"IsAds", Kind::Plain, &Reader::IsAds},
    {"moregames", Kind::Plain, &Reader::moregames},
};

}  // namespace

// Strict by design of its checks: " +7 " gives 7, while "+-7", "12a", an empty text and 2147483648
// all give nullopt.
std::optional<int32_t> ParseConfigInt(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    const bool plus = text.starts_with('+');  // from_chars takes '-' but not '+'
    if (plus) text.remove_prefix(1);
    // After a plus a digit must follow; otherwise from_chars would accept the minus in "+-7".
    if (text.empty() || (plus && !std::isdigit(static_cast<unsigned char>(text.front()))))
        return std::nullopt;
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // position must be compared to catch "12a".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// What pugixml lets through but well-formed XML forbids: more than one root element, an attribute twice on
// one element.
std::string notWellFormed(pugi::xml_document& doc) {
    int roots = 0;
    for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) ++roots;
    if (roots > 1) return "not well-formed XML (more than one root element)";
    struct Walker : pugi::xml_tree_walker {
        std::string why;
        bool for_each(pugi::xml_node& node) override {
            // A fresh set for each node, since a name may recur on different elements. The views
            // point into the document, which outlives the walk.
            std::set<std::string_view> names;
            for (pugi::xml_attribute a : node.attributes())
                if (!names.insert(a.name()).second) {
                    why = std::string("not well-formed XML (attribute ") + a.name() + " twice on " +
                          node.name() + ")";
                    // Returning false ends the traversal, so the first duplicate found is the one
                    // reported.
                    return false;
                }
            return true;
        }
    } walker;
    doc.traverse(walker);
    return walker.why;
}

// The checks run from syntax to root name, and the first failure supplies the reason. load_buffer
// works on its own copy, so text may go away afterwards. error may be null and is written only on
// failure.
std::unique_ptr<pugi::xml_document> ParseConfigDocument(std::string_view text, std::string* error) {
    auto doc = std::make_unique<pugi::xml_document>();
    pugi::xml_parse_result r = doc->load_buffer(text.data(), text.size());
    std::string why;
    if (!r)
        why = std::string("not well-formed XML (") + r.description() + " at byte " +
              std::to_string(r.offset) + ")";
    if (why.empty()) why = notWellFormed(*doc);
    if (why.empty() && std::string_view(doc->document_element().name()) != "GameData")
        why = "the root element is not GameData";
    if (why.empty()) return doc;
    if (error) *error = why;
    return nullptr;
}

// The returned node is a handle into doc and owns nothing; it is valid only as long as the
// document lives. Any other root gives a null node.
pugi::xml_node GameDataOf(const pugi::xml_document& doc) {
    pugi::xml_node root = doc.document_element();
    return std::string_view(root.name()) == "GameData" ? root : pugi::xml_node();
}

ConfigFileOutcome ApplyConfigFile(const pugi::xml_node& GameData, Ad_Configs& record,
                                  ConfigFileEffects& effects) {
    if (std::string_view(GameData.name()) != "GameData") return {false, "no GameData element"};
    Reader reader(record, effects);
    try {
        for (const SectionRow& row : kSections) {
            pugi::xml_node element = GameData.child(row.name);
            const bool announced = !GameData.attribute(row.name).empty();
            switch (row.kind) {
                case Kind::Announced:
                    // Inside this switch, continue moves on to the next row, while break leaves
                    // the switch and applies the section.
                    if (!announced) continue;
                    if (!element) throw Stop{std::string(row.name) + " is announced but has no element"};
                    break;
                case Kind::AnnouncedOptional:
                    if (!announced || !element) continue;
                    break;
                case Kind::Plain:
                    if (!element) continue;
                    break;
                case Kind::Required:
                    if (!element) throw Stop{std::string(row.name) + " is missing"};
                    break;
            }
            (reader.*row.apply)(Section(element, row.name));
        }
    } catch (const Stop& stop) {
        return {false, stop.why};
    }
    return {true, ""};
}

int32_t ReadLocationRule(const pugi::xml_node& GameData) {
    pugi::xml_node ip = GameData.child("IP");
    if (!ip) return 0;
    // pugixml gives an empty string for a missing attribute, which fails to parse and so counts as
    // 0 too.
    return ParseConfigInt(ip.attribute("On").value()).value_or(0);
}

}  // namespace game

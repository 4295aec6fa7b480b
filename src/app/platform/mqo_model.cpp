/*
 * Reads a Metasequoia text document into an MqoModel in one pass. The Lexer cuts the text into
 * tokens with one token of look-ahead, and the Parser descends through chunks, objects and faces.
 * Tokens are views into the caller's text, which must outlive the parse; names kept in the model
 * are copied. Line numbers also steer the parsing, because materials, faces and unknown statements
 * end with their line. The first error sets the message and travels up as false, and ParseMqo then
 * empties the model. Corner normals follow only after a complete parse.
 */
#include "mqo_model.h"

#include <charconv>
#include <cmath>

namespace plat {

namespace {

// Far above any model the game ships; they keep garbage from asking for
// absurd amounts of memory.
constexpr long kMaxElements = 1'000'000;  // vertices, and triangles, of one model
// Counted over all Material chunks of a model together.
constexpr long kMaxMaterials = 10'000;
constexpr long kMaxPolygon = 64;          // corners of one face
// Enough for the UV pairs of the largest face: 64 corners × 2 values = 128.
constexpr size_t kMaxArgs = 2 * kMaxPolygon;

enum class Kind { kEnd, kWord, kString, kOpen, kClose, kParenOpen, kParenClose, kBadString };

// A string's text comes without its quotes. kEnd and kBadString carry no text, only the line for
// the message.
struct Token {
    Kind kind = Kind::kEnd;
    std::string_view text;
    int line = 0;
};

// Words, "strings" and the brackets { } ( ); numbers are words.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {
        // Skips a UTF-8 byte order mark, which would otherwise stick to the first word and make
        // Header refuse the document.
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        // From here on next_ holds the token that Next will hand out, which is what lets Peek look
        // without taking.
        next_ = Scan();
    }
    const Token& Peek() const { return next_; }
    // Once the text is used up, this answers kEnd however often it is called.
    Token Next() {
        Token token = next_;
        next_ = Scan();
        return token;
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
    static bool IsBracket(char c) { return c == '{' || c == '}' || c == '(' || c == ')'; }

    Token Scan() {
        while (pos_ < text_.size() && IsSpace(text_[pos_])) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        // line_ is read after the white space is skipped, so it is the line the token starts on.
        // The parser's end-of-line tests depend on this.
        Token token{Kind::kEnd, {}, line_};
        if (pos_ >= text_.size()) return token;
        const size_t start = pos_;
        const char c = text_[pos_];
        if (IsBracket(c)) {
            ++pos_;
            token.kind = c == '{' ? Kind::kOpen : c == '}' ? Kind::kClose
                       : c == '(' ? Kind::kParenOpen : Kind::kParenClose;
        } else if (c == '"') {
            // A string has to close on its own line, and a backslash in it has no special meaning.
            const size_t end = text_.find_first_of("\"\n", start + 1);
            if (end == std::string_view::npos || text_[end] != '"') {
                token.kind = Kind::kBadString;
                // Stops at the line feed rather than behind it, so that the next Scan still counts
                // the line.
                pos_ = end == std::string_view::npos ? text_.size() : end;
                return token;
            }
            token.kind = Kind::kString;
            token.text = text_.substr(start + 1, end - start - 1);
            pos_ = end + 1;
            return token;
        } else {
            // Brackets and quotes end a word without a space: V(0 12) gives V, (, 0, 12 and ). The
            // first character is none of these, so a word is never empty.
            while (pos_ < text_.size() && !IsSpace(text_[pos_]) && !IsBracket(text_[pos_]) &&
                   text_[pos_] != '"')
                ++pos_;
            token.kind = Kind::kWord;
        }
        token.text = text_.substr(start, pos_ - start);
        return token;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    Token next_;
};

// The whole word must be a number, so "1.5x" fails at the x. from_chars also reads "inf" and
// "nan", which isfinite refuses to keep them out of the geometry. The decimal sign is a point in
// any locale.
bool ToFloat(const Token& token, float& value) {
    if (token.kind != Kind::kWord) return false;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, ec] = std::from_chars(token.text.data(), end, value);
    return ec == std::errc() && stop == end && std::isfinite(value);
}

// Whole numbers only: "3.0" fails because ".0" is left over, and a value too large for long fails
// through ec.
bool ToLong(const Token& token, long& value) {
    if (token.kind != Kind::kWord) return false;
    const char* end = token.text.data() + token.text.size();
    const auto [stop, ec] = std::from_chars(token.text.data(), end, value);
    return ec == std::errc() && stop == end;
}

// A method that returns false has already had error_ set by Fail, so callers just pass the false
// on. One instance serves one Run.
class Parser {
public:
    Parser(std::string_view text, MqoModel& model, std::string& error)
        : lex_(text), model_(model), error_(error) {}

    bool Run() {
        if (!Header()) return false;
        for (;;) {
            const Token token = lex_.Next();
            if (token.kind == Kind::kEnd) return Fail(token, "the file ends without Eof");
            if (token.kind != Kind::kWord) return Fail(token, "a chunk name is expected");
            // Whatever follows the word Eof is not looked at.
            if (token.text == "Eof") return true;
            bool ok;
            if (token.text == "Material")
                ok = MaterialChunk();
            else if (token.text == "Object")
                ok = ObjectChunk();
            else
                ok = SkipStatement(token);  // Scene, BackImage, IncludeXchunk, Blob, ...
            if (!ok) return false;
        }
    }

private:
    bool Fail(const Token& at, const char* what) {
        error_ = "line " + std::to_string(at.line) + ": " + what;
        return false;
    }

    bool Header() {
        static constexpr std::string_view kWords[] = {"Metasequoia", "Document", "Format", "Text", "Ver"};
        for (std::string_view word : kWords) {
            const Token token = lex_.Next();
            if (token.kind != Kind::kWord || token.text != word)
                return Fail(token, "not a Metasequoia text document");
        }
        float version;
        const Token token = lex_.Next();
        // Any finite number passes; the version is neither kept nor compared.
        return ToFloat(token, version) || Fail(token, "the format version is missing");
    }

    bool Expect(Kind kind, const char* what) {
        const Token token = lex_.Next();
        return token.kind == kind || Fail(token, what);
    }

    // Reads a count and its opening brace. The limit is often what remains of a model-wide
    // allowance, so callers subtract what they have already read. Zero is a valid count.
    bool Count(long limit, long& count) {
        const Token token = lex_.Next();
        if (!ToLong(token, count) || count < 0) return Fail(token, "a count is expected");
        if (count > limit) return Fail(token, "the count is too large");
        return Expect(Kind::kOpen, "{ is expected after the count");
    }

    // The rest of the line, or of a block opened on it.
    bool SkipStatement(const Token& first) {
        for (;;) {
            const Token& next = lex_.Peek();
            // Peeks before taking, so the first token of the next line and the brace closing the
            // surrounding block are left for the caller.
            if (next.kind == Kind::kEnd || next.line != first.line || next.kind == Kind::kClose) return true;
            const Token token = lex_.Next();
            if (token.kind == Kind::kBadString) return Fail(token, "a string is not closed");
            // A block may run over many lines, and the statement ends with its closing brace
            // instead of its line.
            if (token.kind == Kind::kOpen) return SkipBlock(token);
        }
    }

    // The opening brace is already taken, so depth starts at 1: the rest of "{ { } }" moves it to
    // 2, 1 and 0. Braces inside strings do not count, as a string is a single token.
    bool SkipBlock(const Token& open) {
        long depth = 1;
        while (depth > 0) {
            const Token token = lex_.Next();
            // Names the line of the opening brace, because the end of the file would not show
            // which block is open.
            if (token.kind == Kind::kEnd) return Fail(open, "a { is never closed");
            if (token.kind == Kind::kOpen) ++depth;
            if (token.kind == Kind::kClose) --depth;
        }
        return true;
    }

    // name(values...) after an attribute name; fills args_.
    bool Args() {
        if (!Expect(Kind::kParenOpen, "( is expected after an attribute name")) return false;
        // One buffer serves every attribute, so its values must be used before the next call.
        args_.clear();
        for (;;) {
            const Token token = lex_.Next();
            if (token.kind == Kind::kParenClose) return true;
            if (token.kind != Kind::kWord && token.kind != Kind::kString) return Fail(token, "an attribute is not closed");
            if (args_.size() == kMaxArgs) return Fail(token, "an attribute has too many values");
            args_.push_back(token);
        }
    }

    // Asks for exactly `count` values. A failure midway leaves `out` partly written, which does no
    // harm because ParseMqo discards the model.
    bool Floats(const Token& at, float* out, size_t count) {
        if (args_.size() != count) return Fail(at, "an attribute has the wrong number of values");
        for (size_t i = 0; i < count; ++i)
            if (!ToFloat(args_[i], out[i])) return Fail(args_[i], "a number is expected");
        return true;
    }

    bool MaterialChunk() {
        long count;
        if (!Count(kMaxMaterials - static_cast<long>(model_.materials.size()), count)) return false;
        for (long i = 0; i < count; ++i) {
            const Token name = lex_.Next();
            if (name.kind == Kind::kClose) return Fail(name, "fewer materials than counted");
            if (name.kind != Kind::kString) return Fail(name, "a material name is expected");
            // The reference holds until the next emplace_back, and Material adds nothing to that
            // vector.
            if (!Material(name, model_.materials.emplace_back())) return false;
        }
        return Expect(Kind::kClose, "more materials than counted");
    }

    // Reads attributes up to the end of the name's line: "a" col(1 1 1 0.5) dif(0.8) sets color
    // and diffuse and leaves the other defaults. Unknown attributes need their parentheses as
    // well, but their values are ignored.
    bool Material(const Token& name, MqoMaterial& material) {
        while (lex_.Peek().line == name.line && lex_.Peek().kind != Kind::kClose) {
            const Token attribute = lex_.Next();
            if (attribute.kind != Kind::kWord) return Fail(attribute, "a material attribute is expected");
            if (!Args()) return false;
            const std::string_view key = attribute.text;
            bool ok = true;
            if (key == "col")
                ok = Floats(attribute, material.color, 4);
            else if (key == "dif")
                ok = Floats(attribute, &material.diffuse, 1);
            else if (key == "amb")
                ok = Floats(attribute, &material.ambient, 1);
            else if (key == "emi")
                ok = Floats(attribute, &material.emissive, 1);
            else if (key == "spc")
                ok = Floats(attribute, &material.specular, 1);
            else if (key == "power")
                ok = Floats(attribute, &material.power, 1);
            else if (key == "tex") {
                if (args_.size() != 1 || args_[0].kind != Kind::kString)
                    return Fail(attribute, "tex needs one file name");
                material.texture = std::string(args_[0].text);
            }
            if (!ok) return false;
        }
        return true;
    }

    bool ObjectChunk() {
        const Token name = lex_.Next();
        if (name.kind != Kind::kString) return Fail(name, "an object name is expected");
        if (!Expect(Kind::kOpen, "{ is expected after the object name")) return false;
        // The reference stays valid while the object is read, since no other object is added
        // before this method returns.
        MqoObject& object = model_.objects.emplace_back();
        object.name = std::string(name.text);
        bool seenVertices = false;
        for (;;) {
            const Token token = lex_.Next();
            if (token.kind == Kind::kClose) return true;
            if (token.kind == Kind::kEnd) return Fail(name, "the object is not closed");
            if (token.kind != Kind::kWord) return Fail(token, "an object attribute is expected");
            bool ok;
            // Has to stand before the object's faces, because Face checks each index against the
            // vertices read so far.
            if (token.text == "vertex") {
                if (seenVertices) return Fail(token, "a second vertex chunk");
                seenVertices = true;
                ok = Vertices(object);
            } else if (token.text == "face") {
                // May occur more than once; the triangles are appended.
                ok = Faces(object);
            } else if (token.text == "visible") {
                long visible = 1;
                const Token value = lex_.Next();
                ok = ToLong(value, visible) || Fail(value, "visible needs a number");
                object.visible = visible != 0;
            } else if (token.text == "shading") {
                long shading = 0;
                const Token value = lex_.Next();
                ok = ToLong(value, shading) || Fail(value, "shading needs a number");
                object.smooth = shading != 0;
            } else if (token.text == "facet") {
                const Token value = lex_.Next();
                ok = ToFloat(value, object.facetDegrees) || Fail(value, "facet needs a number");
            } else {
                ok = SkipStatement(token);
            }
            if (!ok) return false;
        }
    }

    bool Vertices(MqoObject& object) {
        long count;
        // vertices_ sums up the objects already read, so the limit holds for the model and not for
        // each object.
        if (!Count(kMaxElements - vertices_, count)) return false;
        // The count is not used to reserve memory: a large number with few vertices behind it
        // fails without a large allocation. Coordinates may be spread freely over lines.
        for (long i = 0; i < count; ++i) {
            float xyz[3];
            for (float& value : xyz) {
                const Token token = lex_.Next();
                if (token.kind == Kind::kClose) return Fail(token, "fewer vertices than counted");
                if (!ToFloat(token, value)) return Fail(token, "a vertex coordinate is expected");
            }
            object.vertices.push_back(MqoVertex{xyz[0], xyz[1], xyz[2]});
        }
        vertices_ += count;
        return Expect(Kind::kClose, "more vertices than counted");
    }

    bool Faces(MqoObject& object) {
        long count;
        if (!Count(kMaxElements, count)) return false;
        // Runs one step past the last face to meet the closing brace. With a count of 2, a brace
        // at i = 0 or 1 means too few faces, and anything else at i = 2 means too many.
        for (long i = 0;; ++i) {
            const Token corners = lex_.Next();
            if (corners.kind == Kind::kClose) return i == count || Fail(corners, "fewer faces than counted");
            if (i == count) return Fail(corners, "more faces than counted");
            if (!Face(object, corners)) return false;
        }
    }

    // Reads one line such as 4 V(0 1 2 3) M(0) UV(...), whose attributes may come in any order,
    // and stores it as triangles. Unknown attributes are read and ignored.
    bool Face(MqoObject& object, const Token& corners) {
        long n;
        if (!ToLong(corners, n) || n < 1 || n > kMaxPolygon) return Fail(corners, "a face's corner count is expected");
        long vertex[kMaxPolygon];
        // Stays zero for a face without UV.
        float uv[kMaxPolygon][2] = {};
        // Remains -1 for a face without M, meaning no material.
        long material = -1;
        bool hasVertices = false;
        const long vertexCount = static_cast<long>(object.vertices.size());
        while (lex_.Peek().line == corners.line && lex_.Peek().kind != Kind::kClose) {
            const Token attribute = lex_.Next();
            if (attribute.kind != Kind::kWord) return Fail(attribute, "a face attribute is expected");
            if (!Args()) return false;
            if (attribute.text == "V") {
                if (args_.size() != static_cast<size_t>(n)) return Fail(attribute, "V has the wrong number of corners");
                for (long k = 0; k < n; ++k)
                    if (!ToLong(args_[k], vertex[k]) || vertex[k] < 0 || vertex[k] >= vertexCount)
                        return Fail(args_[k], "a face names a vertex that does not exist");
                hasVertices = true;
            } else if (attribute.text == "M") {
                // Checked against the materials read so far, so a Material chunk has to precede
                // the objects that use it.
                if (args_.size() != 1 || !ToLong(args_[0], material) || material < -1 ||
                    material >= static_cast<long>(model_.materials.size()))
                    return Fail(attribute, "a face names a material that does not exist");
            } else if (attribute.text == "UV") {
                if (!Floats(attribute, &uv[0][0], 2 * static_cast<size_t>(n))) return false;
            }
        }
        // Without V the vertex array was never filled and must not be read below.
        if (!hasVertices) return Fail(corners, "a face without V");
        // Such a face still had its attributes checked and still counts towards the chunk's number
        // of faces.
        if (n < 3) return true;  // lines and points draw nothing
        // n corners make n - 2 triangles, so a face of four uses up two of the model's allowance.
        if (triangles_ + n - 2 > kMaxElements) return Fail(corners, "too many faces");
        triangles_ += n - 2;
        // A fan from corner 0 that keeps the winding: five corners give (0, 1, 2), (0, 2, 3) and
        // (0, 3, 4).
        for (long k = 1; k + 1 < n; ++k) {
            MqoTriangle& triangle = object.triangles.emplace_back();
            const long corner[3] = {0, k, k + 1};
            for (int c = 0; c < 3; ++c) {
                triangle.vertex[c] = static_cast<int>(vertex[corner[c]]);
                triangle.uv[c][0] = uv[corner[c]][0];
                triangle.uv[c][1] = uv[corner[c]][1];
            }
            triangle.material = static_cast<int>(material);
        }
        return true;
    }

    Lexer lex_;
    MqoModel& model_;
    std::string& error_;
    std::vector<Token> args_;
    long vertices_ = 0, triangles_ = 0;  // in the whole model
};

}  // namespace

bool ParseMqo(std::string_view text, MqoModel& model, std::string& error) {
    // Emptied first, because the parser appends to the model and takes material numbers from its
    // current size.
    model = MqoModel{};
    error.clear();
    if (Parser(text, model, error).Run()) {
        // Waits for the whole text, since an object's shading and facet lines may come after its
        // faces.
        for (MqoObject& object : model.objects) ComputeCornerNormals(object);
        return true;
    }
    // Drops what was read before the error, so the caller gets an empty model together with the
    // message.
    model = MqoModel{};
    return false;
}

}  // namespace plat

"""Fills in `$name` and sums such as `${size * (len(text) + 1)}`."""
import ast
import operator
import re

from .errors import BakeError

PLACEHOLDER = re.compile(r"\$(?:(\$)|([A-Za-z_]\w*)|\{([^}]*)\})", re.ASCII)
OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.Mod: operator.mod,
    ast.Eq: operator.eq,
    ast.Lt: operator.lt,
    ast.Gt: operator.gt,
}


def substitute(text, values, origin):
    def replace(match):
        dollar, name, formula = match.groups()
        try:
            return dollar or _text_of(name or formula, values)
        except KeyError as error:
            raise BakeError(origin, f"unknown parameter {error}") from None
        except (SyntaxError, ValueError, ZeroDivisionError):
            raise BakeError(origin, f"cannot work out {match[0]}") from None

    return PLACEHOLDER.sub(replace, text)


def _text_of(formula, values):
    if formula.isidentifier():
        return values[formula]
    return f"{_evaluate(ast.parse(formula, mode='eval').body, values):g}"


def _evaluate(node, values):
    match node:
        case ast.Constant(value=number):
            return float(number)
        case ast.Name(id=name):
            return float(values[name])
        case ast.Call(func=ast.Name(id="len"), args=[ast.Name(id=name)]):
            return len(values[name])
        case ast.UnaryOp(op=ast.USub(), operand=operand):
            return -_evaluate(operand, values)
        case ast.BinOp(left, sign, right) | ast.Compare(left, [sign], [right]) if type(sign) in OPERATORS:
            return OPERATORS[type(sign)](_evaluate(left, values), _evaluate(right, values))
    raise ValueError(node)

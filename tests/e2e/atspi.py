#!/usr/bin/python3
"""Drives Tovanel through the accessibility bus, as a screen reader does.

    atspi.py tree                       every object: role, name, states, actions
    atspi.py has ROLE NAME              succeeds when such an object is showing
    atspi.py do ROLE NAME ACTION        runs the action (Press, Toggle, Reopen, Delete, ...)
    atspi.py states ROLE NAME           the object's states, one a line
    atspi.py text ROLE NAME             the object's text (its name when it has no text)
    atspi.py focused                    "ROLE NAME" of the innermost focused object

ROLE is AT-SPI's role name ("push button", "page tab"); NAME the accessible name, exactly.
"""
import sys

import pyatspi


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == 'Tovanel':
            return app
    sys.exit('no Tovanel on the accessibility bus')


def objects(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from objects(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(role, name):
    for node, _ in objects(application()):
        if node.getRoleName() == role and node.name == name and showing(node):
            return node
    sys.exit(f'no showing {role} named {name!r}')


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def states(node):
    return sorted(pyatspi.stateToString(s) for s in node.getState().getStates())


def main(command, *args):
    if command == 'tree':
        for node, depth in objects(application()):
            print('  ' * depth + f'{node.getRoleName()} {node.name!r} {states(node)} {actions(node)}')
    elif command == 'has':
        find(*args)
    elif command == 'do':
        role, name, wanted = args
        node = find(role, name)
        names = actions(node)
        if wanted not in names:
            sys.exit(f'{role} {name!r} has no action {wanted!r}, only {names}')
        node.queryAction().doAction(names.index(wanted))
    elif command == 'states':
        print('\n'.join(states(find(*args))))
    elif command == 'text':
        node = find(*args)
        try:
            text = node.queryText()
            print(text.getText(0, text.characterCount))
        except NotImplementedError:
            print(node.name)
    elif command == 'focused':
        focused = [node for node, _ in objects(application())
                   if node.getState().contains(pyatspi.STATE_FOCUSED)]
        if not focused:
            sys.exit('nothing has the focus')
        print(f'{focused[-1].getRoleName()} {focused[-1].name}')
    else:
        sys.exit(__doc__)


if __name__ == '__main__':
    main(*sys.argv[1:])
